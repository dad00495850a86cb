/*
 * Checks the card catalogue and what is derived from it: clones, upgraded names, sorted decks,
 * validation, descriptions, markup and rewards. The tests change entries of the catalogue or
 * define a card "odd", then look at the clones, texts or log lines that result. Helpers from the
 * fixture turn piles into lists of ids, so that a whole pile can be compared as one string.
 */
#include "core/text.h"
#include "rules/cards/card_text.h"
#include "rules/cards/validation.h"
#include "rules/match/rewards.h"
#include "rules/templates/card_draw.h"
#include "rules/templates/descriptions.h"
#include "rules/templates/filters.h"
#include "rules_fixture.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using CardsTest = RulesFixture;

// Makes a description that ignores its card and answers fixed lines. They are captured by copy, as
// the description outlives the call.
Description says(const TextLines& lines) {
  return [lines](const Card&, bool) { return lines; };
}

TEST_F(CardsTest, AClonePicksItsPlayerOnceAndOwnsItsNumbers) {
  Card& entry = cardEntry("two");
  entry.positions = {4, 5};
  entry.params.insert({Param::pull(1), Param::unstoppable()});
  std::set<int> positions;
  // Twenty clones, so that both choices turn up: with even odds, one would be missing about once
  // in 524,288 runs.
  for (int i = 0; i < 20; ++i) {
    const CardPtr clone = cloneCard(entry);
    positions.insert(clone->position);
    // A clone of a clone keeps the position already picked instead of picking again.
    EXPECT_EQ(cloneCard(*clone)->position, clone->position);
  }
  EXPECT_THAT(positions, ElementsAre(1, 2));
  EXPECT_EQ(cloneCard(cardEntry("filler"))->position, teamPosition);

  const CardPtr boosted = cloneCard(entry);
  // Boosting raises the points from 2 to 3 and leaves the other two numbers alone. The entry still
  // has 2 afterwards, so a clone does not share its params.
  boostCard(*boosted);
  EXPECT_EQ(boosted->param(Param::POINTS), 3);
  EXPECT_EQ(boosted->param(Param::PULL), 1);
  EXPECT_EQ(boosted->param(Param::UNSTOPPABLE), 1);
  EXPECT_EQ(entry.param(Param::POINTS), 2);
}

TEST_F(CardsTest, UpgradedNamesCountUp) {
  // A bare "+" counts as the first upgrade, so the next is "+2". Digits without a plus, as in "Top
  // 5" or "24", belong to the name.
  for (const auto& [name, upgraded] :
       {std::pair{"X", "X+"}, {"X+", "X+2"}, {"X+9", "X+10"}, {"Top 5", "Top 5+"}, {"24", "24+"}}) {
    EXPECT_EQ(upgradeCardName(name), upgraded);
  }
}

TEST_F(CardsTest, TypesAreKeptApartWhileThatCanBeDone) {
  const auto sorted = [](std::string_view deck) {
    return ids(sortWithoutAdjacent(makeTeam("", TeamControl::none, deck)->deck));
  };
  // Three shots and two passes can alternate fully. In the second deck one pass stands against
  // four shots, so it parts them once and the rest stay together.
  EXPECT_EQ(sorted("pass pass two three two"), "two pass three pass two");
  EXPECT_EQ(sorted("two two two three pass"), "two pass two two three");
}

TEST_F(CardsTest, ValidationNamesTheFirstFault) {
  // Each case breaks one thing in a blank card and names the end of the message expected.
  const std::pair<std::function<void(Card&)>, std::string> cases[] = {
      {[](Card& card) { card.computeAI = {}; }, "has no computeAI"},
      {[](Card& card) { card.cardType = CardTypes::none; }, "has invalid or missing cardType"},
      {[](Card& card) { card.drop.maxCPU = DropInfo::unset; }, "has invalid drop info"},
      {[](Card& card) { card.drop.scope = Drop::unset; }, "has invalid drop scope"},
      {[](Card& card) { card.description = says({"{pull}"}); }, "invalid description: pull"},
      {[](Card& card) { card.description = says({"[card:two:2] [card:four]"}); },
       "description references unknown card: four"},
      {[](Card& card) { card.computeAI = [](Card& self, Game&, Participant&) { self.ai = 1; }; },
       "is missing aiAlreadyComputed safeguard in computeAI function"},
  };
  // The undamaged catalogue has to pass first, or the errors below could come from another card.
  EXPECT_TRUE(validateCards(cards()));
  for (const auto& [damage, message] : cases) {
    log->errors.clear();
    // Defines "odd" afresh, so the damage of the case before does not add to this one.
    damage(define("odd", {}));
    EXPECT_FALSE(validateCards(cards()));
    EXPECT_THAT(log->errors, ElementsAre("**** ERROR: Card odd " + message));
  }
}

TEST_F(CardsTest, CompletionKeepsOwnTextsAndNotesUnusualFields) {
  Card& odd = define("odd", {.state = {.lastPeriod = "-"}, .description = says({"Mine"})});
  copyMissingDefaults(cards(), *getDefaultCard());
  EXPECT_THAT(getCardDescription(odd), ElementsAre("Mine"));
  EXPECT_THAT(getCardDescription(cardEntry("filler")), Contains("Insert description here"));
  // Only lastPeriod is noted; the description of its own that "odd" has is no unusual field.
  EXPECT_THAT(
      log->lines,
      ElementsAre("NOTICE: Card odd has non-standard attribute: lastPeriod [type: string ] "));
}

TEST_F(CardsTest, FlagsAddLinesAroundTheText) {
  const Card& card = define(
      "odd", {.params = {Param::instant(temporaryFlag), Param::essential(), Param::unstoppable()},
              .description = says({TDescriptions::stack()})});
  // The lines have an order of their own, whatever the order of the params: essential and instant
  // stand before the text and unstoppable after it. The star marks the temporary flag.
  EXPECT_THAT(getFullCardDescription(card),
              ElementsAre("{essential:Starter}", "{instant:Instant}*", "[gfx:STACK] {stack:Stack}",
                          "{unstoppable:Unstoppable}"));
  // Nothing but its description ties "odd" to the stack.
  EXPECT_TRUE(isStackable(card));
  EXPECT_FALSE(isStackable(cardEntry("two")));
}

TEST_F(CardsTest, MarkupBecomesGoldWordsAndLeadsToTheGlossary) {
  const std::string line = renderMarkup("{pull:Get} [card:two:3], [card:pass:1] [gfx:NRG]", ">");
  // Shortens the colour tag to "<" for reading. A count of 3 is written before the card's name, a
  // count of 1 is left out, and the gfx tag passes through.
  EXPECT_EQ(stringReplaceAll(line, "[color:#ffc855]", "<"), "<Get> 3‡×‡<two>, <pass> [gfx:NRG]");

  std::vector<std::string> keywords;
  std::vector<std::string> cardIds;
  extractKeywordsRecursively("{foul:Foul} {period:period} {nonsense:x}", keywords, cardIds);
  // "Shot" and "instant" are not in the line, but are reached by following the glossary.
  // "nonsense" is dropped, and "period" is listed once.
  EXPECT_THAT(keywords, ElementsAre("foul", "Shot", "instant", "period"));
  EXPECT_THAT(cardIds, ElementsAre("andOne", "freeThrow"));
  EXPECT_THAT(hints().at("noise").text, testing::HasSubstr("When 20+ draw"));
}

TEST_F(CardsTest, RewardsHeedTiersLimitsAndLevels) {
  int level = 3;
  // Takes level by reference, so the change to 4 further down reaches the later offers.
  const auto offer = [&](const RewardRequest& request, std::string_view deck = {}) {
    Pile pile;
    pickRewards(pile, request, level, Drop::both, *makeTeam("", TeamControl::human, deck),
                TFilter::isType(CardTypes::Shot));
    return ids(pile);
  };
  // Puts "three" out of reach of these requests, which leaves "two" as the only shot on offer.
  cardEntry("three").drop.tier = 8;
  DropInfo& drop = cardEntry("two").drop;
  EXPECT_EQ(offer({.count = 2}), "two two");
  EXPECT_EQ(offer({.count = 2, .human = true}), "two");
  EXPECT_EQ(offer({.tierMin = 6, .tierMax = 6}), "");

  // With a limit of 2, one copy in the deck leaves room for another and two copies leave none.
  drop.maxHuman = 2;
  EXPECT_EQ(offer({.human = true}, "two"), "two");
  EXPECT_EQ(offer({.human = true}, "two two"), "");
  // The limit of 1 is shared with "pass", so a pass in the deck already uses it up.
  drop.maxCPU = TCardDraw::mutex(1, {cards().at("pass")});
  EXPECT_EQ(offer({}, "pass"), "");

  // The level is still 3 here, one short of the minimum, so nothing is offered until it rises.
  drop.minlevel = 4;
  EXPECT_EQ(offer({}), "");
  level = 4;
  EXPECT_EQ(offer({}), "two");
}

}  // namespace
}  // namespace marrowick
