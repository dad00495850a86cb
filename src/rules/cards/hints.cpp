/*
 * Builds the glossary that card texts and tooltips draw on, and keeps it in the catalogue. `hints`
 * fills it at the first request by calling `makeHints`, which joins the two word lists, writes the
 * crowd thresholds into the noise entry and adds the card types. Later requests get the same map,
 * so a change made through it lasts, and `findHint` reads from it without adding to it.
 */
#include "rules/cards/hints.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "rules/cards/cards.h"

namespace marrowick {
namespace {

/// The words for what happens to cards.
Hints cardHints() {
  // The key is what the markup names, and need not resemble the title: "essential" is shown as
  // "Starter". Keys stay untranslated, while titles and texts go through `tr`. A text may bend the
  // shown form freely, as "{destroy:destroyed}" does, as long as the part before the colon is a
  // key.
  return {
      {"boost",
       {tr("Boost"), tr("Permanently increase all numbers listed in card's description by 1.")}},
      {"leverage",
       {tr("Leverage"),
        tr("If you have the required cards in your hand or stack, {destroy:destroy} them to "
           "{boost:boost} the played card.\n\rStacked cards are {destroy:destroyed} before cards "
           "in hand.")}},
      {"held", {tr("Held"), tr("If the card is in hand at the end of turn")}},
      {"sticky", {tr("Sticky"), tr("Stays in hand at the end of turn")}},
      {"prepare", {tr("Prepare"), tr("Put a new card at the top of your draw pile")}},
      {"clone", {tr("Clone"), tr("Create a new copy of the default card of that name")}},
      {"plan", {tr("Plan"), tr("Insert a new card at a random position in your draw pile")}},
      {"force",
       {tr("Force"), tr("Insert a new card at a random position in the opponent draw pile")}},
      {"removed", {tr("Remove"), tr("Remove the card from this match")}},
      {"essential", {tr("Starter"), tr("Start every {period:period} with this card")}},
      {"pull",
       {tr("Pull"),
        tr("Randomly select a card from your draw or discard pile and move it into your hand")}},
      {"discard",
       {tr("Discard"), tr("Move to discard pile.\n\rDiscard pile is shuffled into "
                          "draw pile when all cards are drawn.")}},
      {"stack",
       {tr("Stack"), tr("Place the card down and provide the effects listed below "
                        "the Stack icon.\n\r{discard:Discarded} when used up.")}},
      {"destroy", {tr("Destroy"), tr("Permanently remove the card from deck")}},
  };
}

/// The words for a match and its clocks.
Hints matchHints() {
  // The noise text carries "[DRAW]" and "[STAMINA]" until `makeHints` fills them in. That happens
  // after translation, so a translated text must keep both marks as they are to show the numbers.
  return {
      {"deuce", {tr("2P"), tr("A card that scores 2 points")}},
      {"trey", {tr("3P"), tr("A card that scores 3 points")}},
      {"period",
       {tr("Period"),
        tr("The game is played over 4 quarters, each lasting 10 or 12 minutes depending on the "
           "region.\nWhenever the score is tied at the end, the game extends into overtime of 5 "
           "minutes.\nA {period:period} is a common name for quarters and overtime.")}},
      {"unstoppable",
       {tr("Unstoppable"),
        tr("Ignores blocks and always scores.\nIf the opponent fouls the shot, the card becomes "
           "{instant:instant} for that play and the player gets [card:andOne] into hand.")}},
      {"round", {tr("Round"), tr("Round ends when both teams complete their turns")}},
      {"screen",
       {tr("Screen"), tr("If opponent has {stack:stacked} {Defense:Defense}, "
                         "{force:force} a [card:freeThrow].")}},
      {"stamina",
       {tr("Stamina"),
        tr("Spend stamina to play cards.\n\rCard's play cost is in its top-left corner.\n\rResets "
           "at start of your turn.")}},
      {"instant", {tr("Instant"), tr("The clock stops while playing this card.")}},
      {"shotclock",
       {tr("Shotclock"),
        tr("Playing a card takes 1 second off the clock.\nYour turn ends when it goes to zero.")}},
      {"foul",
       {tr("Foul"),
        tr("Add 1 team foul.\n\rIf the {Shot:Shot} is unstoppable, add [card:andOne] into opponent "
           "hand.\n\rOtherwise: prevent the {Shot:Shot} from scoring and, if the team has 5+ "
           "fouls, make the shot {instant:instant} and add a matching number of [card:freeThrow] "
           "cards to opponent hand.")}},
      {"noise",
       {tr("Noise"),
        tr("Sway the crowd sentiment into your favor.\n\rCrowd noise only helps the home "
           "team:\n\rWhen [DRAW]+ draw additional card each round.\n\rWhen [STAMINA]+ also get +1 "
           "{stamina:Stamina} each round.")}},
  };
}

Hints makeHints() {
  Hints all = cardHints();
  // `merge` does not overwrite: a key present in both lists would keep its entry from `cardHints`.
  all.merge(matchHints());
  // Must follow the merge, which brings the noise entry in. With the present thresholds "[DRAW]+"
  // becomes "20+" and "[STAMINA]+" becomes "45+".
  all["noise"].text = insertNoiseLine(all["noise"].text);
  for (const CardTypes type : allCardTypes) {
    // These keys begin with a capital and the map minds case, so "{Shot:Shot}" finds the card type
    // where "{shot:Shot}" would find nothing.
    all.emplace(getCardTypeKey(type), Hint{getCardTypeName(type), tr("Card type")});
  }
  return all;
}

}  // namespace

EXPOSE(Hints, hints());
EXPOSE(NoiseLine::stamina, NoiseLine::stamina);
EXPOSE(NoiseLine::draw, NoiseLine::draw);
EXPOSE(NoiseLine::top, NoiseLine::top);
EXPOSE(NoiseLine::bottom, NoiseLine::bottom);

Hints& hints() {
  Hints& glossary = cards().hints;
  // Emptiness is the sign that the glossary has yet to be built, so clearing it makes the next
  // call build it anew, with the translations of that moment. It is still empty while `makeHints`
  // runs, so nothing called from there may ask for `hints()`, or the building would start over
  // without end.
  if (glossary.empty()) glossary = makeHints();
  return glossary;
}

const Hint& findHint(std::string_view keyword) {
  // Static, because a reference to it is returned and must outlive the call.
  static const Hint none;
  const auto found = hints().find(keyword);
  return found == hints().end() ? none : found->second;
}

std::string insertNoiseLine(std::string_view text) {
  MODDABLE(insertNoiseLine, text);
  const std::string withStamina =
      stringReplaceAll(text, "[STAMINA]", std::to_string(NoiseLine::stamina), 1);
  // Works on the result of the first replacement, so both numbers end up in the text. A text
  // without the marks comes back unchanged.
  return stringReplaceAll(withStamina, "[DRAW]", std::to_string(NoiseLine::draw), 1);
}

void describe(Fields<Hint>& fields) {
  fields.add("title", &Hint::title);
  fields.add("text", &Hint::text);
}

}  // namespace marrowick
