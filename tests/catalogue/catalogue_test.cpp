/*
 * Checks the catalogue as a whole instead of single cards: art, texts, agreement between text and
 * behaviour, and the limits on what a computer's deck may hold. Several tests loop over all
 * entries and print the id on failure, so a new card is covered as soon as it is registered. The
 * behaviour test also plays each card in matches arranged for it.
 */
#include "catalogue/catalogue.h"

#include <filesystem>

#include "catalogue/catalogue_fixture.h"
#include "core/lists.h"
#include "core/text.h"
#include "rules/cards/card_text.h"
#include "rules/templates/descriptions.h"

namespace marrowick {
namespace {

using Catalogue = CatalogueFixture;
using testing::ElementsAre;

TEST_F(Catalogue, EveryCardHasItsArt) {
  const auto exists = [](const std::string& image) {
    return std::filesystem::exists(std::filesystem::path(DATA_DIR) / "images" /
                                   (image + "@2x.png"));
  };
  // A fixed count, so adding or dropping a card has to change this number too.
  EXPECT_EQ(cards().size(), 107U);
  for (const auto& [id, card] : cards()) {
    if (card->is(CardTypes::Franchise)) continue;
    EXPECT_TRUE(exists(card->gfx.file)) << id;
    EXPECT_TRUE(card->gfx.cut == ArtCut::none || exists(card->gfx.file + "_fade")) << id;
  }
}

TEST_F(Catalogue, DumpCutsNamesOnlyTheArtThatIsCutOff) {
  // Leaves only the lines of dumpCuts to be searched, not those logged while the catalogue was set
  // up.
  log->lines.clear();
  dumpCuts();
  const std::string commands = join(log->lines, "\n");
  EXPECT_TRUE(contains(commands, "cards/complain_fade"));
  EXPECT_FALSE(contains(commands, "cards/dunk"));
}

TEST_F(Catalogue, EveryTextIsFilledInAndUsesKnownWords) {
  for (const auto& [id, card] : cards()) {
    const std::string text = join(getFullCardDescription(*card), "\n");
    // A placeholder that survives into the finished text means that its number was not filled in.
    for (const char* placeholder : {"#", "[ADD]", "[ENERGY]"}) {
      EXPECT_FALSE(contains(text, placeholder)) << id;
    }
    for (const std::string& segment : findGlossarySegments(text)) {
      // The part before the colon is the key, so it has to be among the hints.
      EXPECT_TRUE(hints().contains(splitString(segment, ":").front())) << id << " " << segment;
    }
  }
}

TEST_F(Catalogue, ATextShowsTheCardsCurrentNumbers) {
  // The boost goes to a clone, which leaves the shared entry as it was for comparison.
  const CardPtr card = cloneCard(cardEntry("offensiveRebound"));
  boostCard(*card);
  EXPECT_THAT(
      getFullCardDescription(*card),
      ElementsAre("{instant:Instant}", "{sticky:Sticky}",
                  "+2 {shotclock:Shotclock} for every 6 cards in your deck.", "{removed:Remove}"));
}

// Each card gets two matches, one in which it is played and one in which it is held through both
// sides' turns. The expectation comes from the card's own description, so rule and text cannot
// drift apart.
TEST_F(Catalogue, ACardStacksOrStaysInHandExactlyWhenItsTextSaysSo) {
  const std::string fillers = "foul foul foul foul foul foul foul foul";
  for (const auto& [id, entry] : cards()) {
    if (entry->is(CardTypes::Franchise)) continue;
    arrange({.hand = id + " layup", .drawPile = fillers});
    // Taken before the play, because the test follows this very card into whichever pile it ends
    // up in; another copy with the same id would prove nothing.
    const Card& played = *player().hand.front();
    // Uses the computer's picks, so a card that asks for a choice does not leave the match
    // waiting.
    playFor(player(), id);
    EXPECT_EQ(player().stack.holds(played), isStackable(*entry)) << id;

    arrange({.hand = id, .drawPile = fillers});
    const Card& held = *player().hand.front();
    // Reads the text when called, which is after the turns have ended.
    const auto says = [&](const std::string& line) {
      return holds(getCardDescription(held), line);
    };
    run("clock:15 end end");  // At the start of a period, Starters would come back.
    EXPECT_EQ(player().hand.holds(held), says(TDescriptions::sticky())) << id;
    EXPECT_EQ(player().removePile.holds(held), says(TDescriptions::removeIfHeld())) << id;
    EXPECT_EQ(player().destroyPile.holds(held), says(TDescriptions::destroyIfHeld())) << id;
  }
}

TEST_F(Catalogue, ASpecialIsNamedAndDrawnAfterItsBaseCard) {
  const Card& special = cardEntry("superfansSpecial");
  EXPECT_EQ(special.name, "Superfans+");
  EXPECT_EQ(special.gfx.file, "cards/superfans");
  EXPECT_EQ(special.drop.scope, Drop::never);
}

// Within a group only earlier cards shut a card out. A crossover in the deck leaves skipPass its 2
// copies, but a cornerThree brings them to 0, and skipPass does the same to crossover. In the
// second group zoneDefense leaves perimeterDefense at 1, while the reverse gives 0.
TEST_F(Catalogue, AComputersCopyLimitExcludesTheEarlierCardsOfItsGroup) {
  const std::tuple<const char*, const char*, int> limits[] = {
      {"cornerThree", "cornerThree skipPass crossover", 4},
      {"skipPass", "skipPass crossover", 2},
      {"skipPass", "cornerThree", 0},
      {"crossover", "skipPass", 0},
      {"tactics", "emptyTheBench perimeterDefense zoneDefense", 1},
      {"emptyTheBench", "tactics", 0},
      {"perimeterDefense", "emptyTheBench", 0},
      {"perimeterDefense", "zoneDefense", 1},
      {"zoneDefense", "perimeterDefense", 0},
  };
  for (const auto& [id, deck, limit] : limits) {
    const TeamPtr team = makeTeam("Team", TeamControl::computer, deck);
    EXPECT_EQ(getCopyLimit(cardEntry(id).drop.maxCPU, team->deck), limit) << id << " with " << deck;
  }
}

}  // namespace
}  // namespace marrowick
