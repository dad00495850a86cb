/*
 * Drives the team editor as a player does, by clicks, keys and dialogs, and compares the list of
 * teams with what the edits should have made of it. A test goes from the menu to the teams and on
 * to a team's deck, where a card or a button opens the pick or a text dialog. Edits show up in the
 * team list at once, and some tests restart the game to see that they were saved.
 */
#include "screens/viewer/team_editor.h"

#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/text_entry.h"
#include "game_support/match_driver.h"
#include "screens/setup/teams_view.h"
#include "screens/viewer/deck_screen.h"
#include "season/progress/saves.h"
#include "season/season.h"
#include "season/teams/teams_file.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class TeamEditing : public MatchDriver {
 protected:
  void openTeams() {
    settle();
    for (const char* button : {"Team Editor", "Edit teams", "North America"}) click(button);
  }

  void openFirstTeam() {
    openTeams();
    click(teamsView().teams.front()->actorID);
  }

  /// Replaces what the dialog holds.
  void answer(std::string_view text, std::string_view button) {
    rkSetEnteredText("");
    type(text);
    click(button);
  }

  /// Answers the card's id.
  std::string pickFirstCandidate() {
    const ShownCardPtr card = pickView().pile.front();
    click(card->okvirID);
    return card->cardID;
  }

  // Looks the team up anew on each call, so it shows the latest edits and, after a restart, the
  // team as it was loaded. Copy the result to keep an earlier state.
  static const Team& firstTeam() { return *allTeams().front(); }
  // The team's list holds bare ids; the position given to a card is found on the card in the
  // editor's deck.
  static const Card& editingTeamCard(Index place) {
    return *teamEditor().editingTeam->deck.at(place);
  }
};

// The expected ids are a copy that is changed in step with the clicks. Names are altered when they
// are entered: a comma becomes a full stop in both kinds, while parentheses become square brackets
// in a team's name and stay in a player's.
TEST_F(TeamEditing, ChangesAreThereAfterARestart) {
  std::vector<std::string> cards = firstTeam().cards;
  openFirstTeam();
  click(deckView().pile[1]->okvirID);
  EXPECT_TRUE(shows("To replace: Rebound"));
  cards[1] = pickFirstCandidate();
  EXPECT_EQ(inputFocus(), deckView().pile[1]->okvirID);

  // Starts from the replaced card, which has the focus again; one step up leads to the player's
  // name, and RETURN opens its dialog.
  press("ARROW UP");
  press("RETURN");
  answer("Lee, Jr. (II)", "Set player name");
  EXPECT_TRUE(shows("C  Lee. Jr. (II)"));
  click("Rename team");
  answer("Kings, (NY)", "Rename team");
  click("Add card");
  cards.push_back(pickFirstCandidate());
  EXPECT_EQ(deckView().pile.back()->position, teamPosition);

  click("Close");
  EXPECT_EQ(inputFocus(), teamsView().teams.front()->actorID);
  EXPECT_TRUE(shows("Kings. [NY]"));
  press("ESC");
  restart();
  EXPECT_EQ(firstTeam().name, "Kings. [NY]");
  EXPECT_EQ(firstTeam().players.front(), "Lee. Jr. (II)");
  EXPECT_EQ(firstTeam().cards, cards);
}

TEST_F(TeamEditing, APlaceOffersTheCardsOfItsKindAndGivesTheChosenOneItsPosition) {
  struct Case {
    Index place;
    bool isPlayers;
    int position;
  };
  openFirstTeam();
  for (const Case& place : {Case{6, true, 3}, Case{14, true, 5}, Case{15, false, teamPosition}}) {
    SCOPED_TRACE(place.place.ordinal());
    const auto& pile = deckView().pile;
    // Searched for by its place in the team's list, since the place in the shown pile need not be
    // the same.
    click((*std::ranges::find(pile, place.place, &ShownCard::originalPileIndex))->okvirID);
    ASSERT_FALSE(pickView().pile.empty());
    for (const ShownCardPtr& candidate : pickView().pile) {
      EXPECT_FALSE(candidate->is(CardTypes::Franchise)) << candidate->cardID;
      // Holds both ways: a player's place offers nothing but cards for players, and a team place
      // none of them.
      EXPECT_EQ(matchesScope(candidate->drop.scope, Drop::player), place.isPlayers)
          << candidate->cardID;
    }
    pickFirstCandidate();
    // The pick view still holds its candidates after the choice, so its front is the card that was
    // clicked.
    EXPECT_EQ(firstTeam().cards.at(place.place), pickView().pile.front()->cardID);
    EXPECT_EQ(editingTeamCard(place.place).position, place.position);
  }
}

// `before` has to be a copy, because firstTeam() refers to the live team. One removal brings the
// deck to 15 cards, and then the button is gone.
TEST_F(TeamEditing, CancellingChangesNothingAndFifteenCardsStay) {
  const Team before = firstTeam();
  openFirstTeam();
  click("Add card");
  press("ESC");
  click("Rename team");
  answer("Other", "Cancel");
  EXPECT_EQ(firstTeam().name, before.name);
  EXPECT_EQ(firstTeam().cards, before.cards);

  click("Remove last card");
  EXPECT_THAT(firstTeam().cards, SizeIs(15));
  EXPECT_FALSE(shows("Remove last card"));
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::teams));
}

TEST_F(TeamEditing, ANewTeamGetsADeckAndIsSaved) {
  openTeams();
  click("Add team");
  answer("Reno (West), B", "Add team");
  press("RETURN");
  ASSERT_TRUE(isOnTop(ScreenId::deck));
  EXPECT_THAT(deckView().pile, SizeIs(16));

  press("ESC");
  press("ESC");
  restart();
  EXPECT_EQ(getEligibleTeams("NA").back()->name, "Reno [West]. B");
}

// Unknown ids stay in the list but are not shown, so with one of them in front, the shown card 1
// is entry 2 of the list. Removing the last card must likewise pass over the unknown id at the end
// and take the last known one.
TEST_F(TeamEditing, AnUnknownIdInTheListDoesNotShiftAnEdit) {
  std::vector<std::string>& ids = allTeams().front()->cards;
  ids.insert(ids.begin(), "fromAMod");
  ids.push_back("alsoFromAMod");
  std::vector<std::string> expected = ids;
  openFirstTeam();
  EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("Unknown card")));

  click(deckView().pile[1]->okvirID);
  expected[2] = pickFirstCandidate();
  click("Remove last card");
  // Takes out every "foul", so the expectation relies on the list holding it once, as its last
  // known card.
  std::erase(expected, "foul");
  EXPECT_EQ(firstTeam().cards, expected);
}

// Saved first, so that there is a file in the slot to load. Loading must end the editing, or the
// deck shown afterwards would still offer to rename the team.
TEST_F(TeamEditing, EndsWhenACampaignIsLoadedFromATrophy) {
  stageCampaign();
  saveGame();
  openFirstTeam();
  navigator().loadCampaign(getSlotFileName(engine().saveSlot));
  showTeamDeck(season().team(1), fromTheRight, false);
  EXPECT_FALSE(findText("Rename team"));
}

}  // namespace
}  // namespace marrowick
