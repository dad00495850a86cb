/*
 * Builds the standard lines of card text, fixed ones through `tr` and those with a number through
 * `nf`, which takes a singular and a plural form with # in the number's place. The marks in braces
 * and brackets are part of the string and must survive translation. The `stack` line is more than
 * text: `isStackable` searches a card's description for it, so its wording also decides how a card
 * is classed.
 */
#include "rules/templates/descriptions.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "rules/cards/card_text.h"

namespace marrowick {

namespace TDescriptions {

std::string stack() {
  MODDABLE(TDescriptions::stack);
  // The icon stands outside `tr`, so a translation covers only the word. `isStackable` looks for
  // the two together, and a description that has the word without the icon does not match.
  return "[gfx:STACK] " + tr("{stack:Stack}");
}

std::string sticky() {
  MODDABLE(TDescriptions::sticky);
  return tr("{sticky:Sticky}");
}

std::string destroy() {
  MODDABLE(TDescriptions::destroy);
  return tr("{destroy:Destroy}");
}

std::string remove() {
  MODDABLE(TDescriptions::remove);
  return tr("{removed:Remove}");
}

std::string removeIfHeld() {
  MODDABLE(TDescriptions::removeIfHeld);
  return tr("{removed:Remove} if {held:held}");
}

std::string destroyIfHeld() {
  MODDABLE(TDescriptions::destroyIfHeld);
  return tr("{destroy:Destroy} if {held:held}");
}

std::string destroyIfStackedAtHalfime() {
  MODDABLE(TDescriptions::destroyIfStackedAtHalfime);
  // The second argument is a note on the meaning, not part of the line.
  return tr("{destroy:Destroy} if {stack:stacked} at halftime", "destroy card");
}

std::string removeIfStackedAtHalfime() {
  MODDABLE(TDescriptions::removeIfStackedAtHalfime);
  return tr("{removed:Remove} if {stack:stacked} at halftime");
}

std::string discardPlayerHand() {
  MODDABLE(TDescriptions::discardPlayerHand);
  return tr("Discard your hand", "discard all cards from player hand");
}

std::string score(const Card& card) {
  MODDABLE(TDescriptions::score, card);
  // Takes the number from the card itself, so the line follows a change in POINTS. One point uses
  // the first form, three the second.
  return nf(card.param(Param::POINTS), "Score # point", "Score # points");
}

std::string draw(int count) {
  MODDABLE(TDescriptions::draw, count);
  return nf(count, "Draw # card", "Draw # cards");
}

std::string noise(int amount) {
  MODDABLE(TDescriptions::noise, amount);
  // English has the same words for one and for many here, but `nf` takes both forms.
  return nf(amount, "# {noise:Noise}", "# {noise:Noise}");
}

std::string noiseIfSuccess(int amount) {
  MODDABLE(TDescriptions::noiseIfSuccess, amount);
  return nf(amount, "If successful, # {noise:Noise}", "If successful, # {noise:Noise}",
            "if shot scores");
}

std::string noiseWhenScored(int amount) {
  MODDABLE(TDescriptions::noiseWhenScored, amount);
  return nf(amount, "# {noise:Noise} every time your {Shot:Shot} scores",
            "# {noise:Noise} every time your {Shot:Shot} scores");
}

std::string noiseWhenDrawn(int amount) {
  MODDABLE(TDescriptions::noiseWhenDrawn, amount);
  return nf(amount, "# {noise:Noise} when drawn", "# {noise:Noise} when drawn");
}

std::string shotclock(int amount) {
  MODDABLE(TDescriptions::shotclock, amount);
  // The plus sign is part of the text, so the line suits gains only; a negative amount would still
  // have the plus in front.
  return nf(amount, "+# {shotclock:Shotclock}", "+# {shotclock:Shotclock}",
            "Number of cards that player can play this turn is shown on the shot clock. You can "
            "use the word Move or Play instead if that fits better.");
}

std::string stamina(int amount) {
  MODDABLE(TDescriptions::stamina, amount);
  // Here the icon is inside the translated text, unlike in `stack`, so a translation can move it.
  return nf(amount, "+# {stamina:Stamina} [gfx:NRG]", "+# {stamina:Stamina} [gfx:NRG]");
}

std::string staminaNextTurn(int amount) {
  MODDABLE(TDescriptions::staminaNextTurn, amount);
  return nf(amount, "+# {stamina:Stamina} [gfx:NRG] at the start of next turn",
            "+# {stamina:Stamina} [gfx:NRG] at the start of next turn");
}

std::string burden(int amount) {
  MODDABLE(TDescriptions::burden, amount);
  return nf(amount, "+# cost this turn", "+# cost this turn");
}

}  // namespace TDescriptions

bool isStackable(const Card& card) {
  MODDABLE(isStackable, card);
  // The answer follows the wording alone: rephrasing the line in one card's text makes that card
  // count as not stackable, even if its hooks still stack it.
  return holds(getCardDescription(card), TDescriptions::stack());
}

}  // namespace marrowick
