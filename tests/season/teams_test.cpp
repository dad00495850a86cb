/*
 * Checks the list of teams, the decks of computer teams and the standings. The TeamsFile tests
 * write a team file, reload the global list from it and look at the teams and at the log, since
 * faults in a file are reported there while loading goes on. The ComputerDecks tests build a deck
 * of known composition and look at what one game adds to it. The Standings tests set records or
 * player statistics by hand and compare the resulting order.
 */
#include <set>

#include "core/lists.h"
#include "core/text.h"
#include "season/schedule/results.h"
#include "season/season_fixture.h"
#include "season/teams/decks.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TeamsFile : public SeasonFixture {
 protected:
  void loadUserFile(std::string_view content) {
    world.userDirectory.write("custom-teams.txt", content);
    // The list is emptied first, so the teams found afterwards come from this load.
    allTeams().clear();
    loadTeams();
  }
};

TEST_F(TeamsFile, TheGamesOwnFillsEveryCompetitionWithSoundTeams) {
  for (const Region& region : getRegions()) {
    if (region.id == allRegionsID) continue;
    const std::vector<Competition> competitions = createCompetitions(region.id);
    EXPECT_EQ(competitions[2].teams, getTeamCount(region.id).shortSeason) << region.id;
    EXPECT_EQ(competitions[3].teams, getTeamCount(region.id).fullSeason) << region.id;
    for (const Competition& competition : competitions) {
      // The largest field that a competition allows must be filled from its own region.
      EXPECT_GE(length(getEligibleTeams(region.id)), getTeamLimits(competition).max) << region.id;
    }
  }
  std::set<std::string> names;
  for (const TeamPtr& team : getEligibleTeams(allRegionsID)) {
    // Teams and players share one set, so a player may not have the name of a team either. The
    // second member is false for a name already present.
    EXPECT_TRUE(names.insert(team->name).second) << team->name;
    for (const std::string& player : team->players)
      EXPECT_TRUE(names.insert(player).second) << player;
    createDeck(*team);
    for (Index place; place < playerCardsInDeck; ++place) {
      // Integer division hands out the player cards in blocks: the first cardsPerPlayer places
      // belong to position 1, the next block to position 2, and so on.
      EXPECT_EQ(team->deck.at(place)->position, 1 + place / cardsPerPlayer) << team->name;
    }
  }
  EXPECT_THAT(allTeams().front()->deck, IsEmpty()) << "campaigns work on copies";
  EXPECT_THAT(log->errors, IsEmpty());
  EXPECT_FALSE(wasLogged("WARNING: team defined"));
}

TEST_F(TeamsFile, TheUsersCountsOnlyWithBothClosingLines) {
  // The order of the two lines, upper or lower case and extra spaces do not matter. A missing
  // version or characters in front of "Active" make the file inactive, and the game's own teams
  // are loaded instead.
  const std::pair<const char*, bool> endings[]{{"Version=1.\nActive=Yes", true},
                                               {" ACTIVE = yes\nversion = 1.0", true},
                                               {"Active=Yes", false},
                                               {"Version=1.\n - - Active=Yes", false}};
  for (const auto& [ending, isActive] : endings) {
    loadUserFile(std::string("EU,0,Bath\nA note, in passing\n") + ending);
    EXPECT_EQ(allTeams().front()->name == "Bath", isActive) << ending;
  }
}

TEST_F(TeamsFile, TheUsersThatCannotBeReadWhollyNamesItsFaultsAndTheGamesTeamsStandIn) {
  const std::size_t gamesTeams = allTeams().size();
  const auto lacking = [](std::string_view regions) {
    return "custom-teams.txt has no team of " + std::string(regions) +
           ", so the game's own are played there";
  };
  const std::string noTeam =
      "custom-teams.txt has no team that can be played, so the game's own "
      "are played";
  const std::string on = "\nVersion=1.\nActive=Yes\n";
  const struct {
    std::string file;
    std::vector<std::string> errors;
  } cases[]{
      {"-- mine\nXX,0,Nowhere\n\nEu,1,Bath" + on,
       {"custom-teams.txt line 2: \"XX\" is not a region code, skipped; line 4: \"Eu\" is not a "
        "region code, skipped",
        noTeam}},
      {"EU\nEU,0" + on,
       {"custom-teams.txt lines 1, 2: too few fields: a team needs a region, a rank and a name, "
        "skipped",
        noTeam}},
      {on, {noTeam}},
      {"", {"custom-teams.txt is empty, so the game's own teams are played"}},
      // The team editor takes an empty name, and a name that another team has, as typed.
      {"NA,0,Owls\nNT,0,A\nEU,0,Bath\nAS,0,B\nLA,0,Bath\nAF,0,C,,,,,,slam,jam\nAF,2,\n" + on,
       {"custom-teams.txt line 6: no such cards: slam, jam", lacking("OC")}},
  };
  for (const auto& [file, errors] : cases) {
    SCOPED_TRACE(file);
    log->errors.clear();
    loadUserFile(file);
    // Further errors may be logged beside the expected ones, so only their presence is checked.
    EXPECT_THAT(log->errors, testing::IsSupersetOf(errors));
    // Whatever is wrong with the file, each region must still have teams to play with.
    for (const Region& region : getRegions()) {
      EXPECT_THAT(getEligibleTeams(region.id), Not(IsEmpty())) << region.id;
    }
  }
  // This looks at the last case: its seven lines are all kept, even those with an empty or
  // repeated name, and only the region without a team is filled from the game's list.
  EXPECT_EQ(allTeams().size(), 7 + 16) << "Oceania from the game's";
  EXPECT_EQ(allTeams()[6]->name, "");
  EXPECT_TRUE(wasLogged("WARNING: custom-teams.txt line 2: too few fields"));

  loadUserFile("XX,0,Nowhere" + on);
  EXPECT_EQ(allTeams().size(), gamesTeams);
}

TEST_F(TeamsFile, AMissingGameFileIsNamed) {
  // Both directories are empty, so neither the user's teams nor the game's own can be found.
  const TemporaryDirectory data;
  const TemporaryDirectory user;
  const Installed<Files> files(data.path(), user.path());
  allTeams().clear();
  loadTeams();
  EXPECT_THAT(allTeams(), IsEmpty());
  EXPECT_THAT(log->errors,
              ElementsAre("wrenfold/teams.txt cannot be read, so there are no teams to play with"));
  EXPECT_TRUE(wasLogged("Error loading teams"));
  // Competitions can still be created without teams; their size is then 0.
  EXPECT_EQ(createCompetitions("EU").at(2).teams, 0);
}

TEST_F(TeamsFile, AShortLineIsCompletedAndUnknownCardsAreReported) {
  // The rank is not a number and becomes the lowest. A dash, an empty field and a field that is
  // absent each get the name of the position in place of a player.
  const TeamPtr bare = array2team({"EU", "best", "Bath", "Al", "-", "", "Di"});
  EXPECT_EQ(bare->rank, lowestRank);
  EXPECT_THAT(bare->players,
              ElementsAre("Al", "Power Forward", "Small Forward", "Di", "Point Guard"));
  ASSERT_EQ(bare->cards.size(), 16);
  // These four places hold the same four cards in varying order. The set sorts them, which gives
  // the comparison a fixed order.
  EXPECT_THAT((std::set{bare->cards[5], bare->cards[8], bare->cards[11], bare->cards[14]}),
              ElementsAre("deflection", "layup", "pass", "three"));
  EXPECT_EQ(bare->cards.back(), "foul");

  const TeamPtr odd = array2team(splitString("EU,1,Ely,,,,,,slam,kickBall,jam", ","));
  createDeck(*odd);
  // Two short of the 16 cards of a completed team, because slam and jam are unknown and left out.
  EXPECT_EQ(odd->deck.size(), 14);
  EXPECT_TRUE(wasLogged("WARNING: team defined with SHOTCLOCK card"));
  EXPECT_THAT(log->errors, ElementsAre("Unknown cards: (slam, jam) Ely",
                                       "Unknown card: slam for Ely", "Unknown card: jam for Ely"));
}

TEST_F(TeamsFile, ANameFollowsTheLanguage) {
  // A tag in parentheses follows the name it applies to. The last part has no tag and serves the
  // other languages, here "de" and "en".
  for (const auto& [language, name] :
       {std::pair{"zh", "A"}, {"sr", "B"}, {"de", "C"}, {"en", "C"}}) {
    engine().lang = language;
    EXPECT_EQ(getTranslatedTeamName("A(zh)B(sr)C"), name);
    EXPECT_EQ(getTranslatedTeamName("Plain"), "Plain");
  }
}

TEST_F(TeamsFile, WritingKeepsTheTeamsOfTheSevenRegionsAndRanksThemByTheirPlace) {
  const std::size_t original = allTeams().size();
  // Neither "33" here nor "CN" below is among the regions that are written, so of the three added
  // teams only the one from "OC" comes back.
  allTeams().insert(allTeams().begin(), array2team({"33", "2", "Street"}));
  // A comma would split the line into another field and parentheses would read as a language tag,
  // so cleaning replaces them and drops the line break.
  allTeams().push_back(array2team({"OC", "2", cleanTeamName("Wu, (B)\r\n")}));
  allTeams().push_back(array2team({"CN", "0", "Dragons"}));
  // Place 0 is taken by the team that will not be written, so the team moved to place 1 becomes
  // the first after reloading.
  std::swap(allTeams()[1], allTeams()[30]);
  // A copy of the team itself, since the list is cleared before the comparison.
  const Team promoted = *allTeams()[1];
  ASSERT_EQ(saveTeams(), StorageError::none);
  allTeams().clear();
  loadTeams();

  ASSERT_EQ(allTeams().size(), original + 1);
  const Team& first = *allTeams().front();
  EXPECT_EQ(std::tie(first.name, first.players, first.cards),
            std::tie(promoted.name, promoted.players, promoted.cards));
  // The rank follows from the place in the list, whatever it was before: place 9 is the last with
  // rank 0, places 10 to 17 have rank 1, and 18 begins rank 2.
  for (const auto& [place, rank] : {std::pair{0, 0}, {9, 0}, {10, 1}, {17, 1}, {18, 2}})
    EXPECT_EQ(allTeams()[place]->rank, rank);
  EXPECT_EQ(allTeams().back()->name, "Wu. [B]");
  for (const TeamPtr& team : allTeams()) EXPECT_NE(team->region, "CN") << team->name;

  restoreDefaultTeams();
  EXPECT_EQ(allTeams().size(), original);

  block("custom-teams.txt");
  EXPECT_EQ(saveTeams(), StorageError::notWritten);
  EXPECT_THAT(log->errors, ElementsAre(HasSubstr("Saving teams failed")));
}

class ComputerDecks : public SeasonFixture {
 protected:
  ComputerDecks() { startStandardCampaign("EU", CompetitionKind::season); }

  /// The cards that a deck gains by one game.
  Pile grow(int shots, int draws, int others, bool isLeagueGame) {
    team.deck.clear();
    for (const auto& [id, count] : {std::pair{"three", shots}, {"pass", draws}, {"foul", others}}) {
      for (int copy = 0; copy < count; ++copy) team.deck.push_back(cloneCard(cardEntry(id)));
    }
    const auto before = length(team.deck);
    addCPUrewards(team, isLeagueGame);
    // Rewards are expected at the end of the deck, so the gain is what lies beyond the old size.
    return Pile(team.deck.begin() + before, team.deck.end());
  }

  // Must stay ahead of the reference below: members are initialised in the order of their
  // declaration, and team is bound to what owner points to.
  const TeamPtr owner = std::make_shared<Team>();
  Team& team = *owner;
};

TEST_F(ComputerDecks, GrowLessAsTheyFill) {
  // Size decides: 34 cards gain two, 35 gain one and 50 gain none in the league, while a playoff
  // game still adds one to 50.
  EXPECT_EQ(grow(10, 10, 14, true).size(), 2);
  EXPECT_EQ(grow(10, 10, 15, true).size(), 1);
  EXPECT_EQ(grow(10, 10, 30, true).size(), 0);
  EXPECT_EQ(grow(10, 10, 30, false).size(), 1)
      << "the playoffs of a Season begin with the semi-finals";
  EXPECT_EQ(grow(7, 7, 0, true).size(), 3) << "fourteen cards want a foul";

  // Two layups and 48 fouls make a full deck of 50. Here the reward thins the deck out instead,
  // and one of the two layups goes.
  team.deck = makeDeck("layup layup");
  team.deck.resize(50, cloneCard(cardEntry("foul")));
  addCPUrewards(team, true);
  EXPECT_EQ(team.deck.countCopies("layup"), 1);

  // Decks of humans are left alone.
  team.selected = TeamControl::human;
  EXPECT_THAT(grow(1, 1, 1, true), IsEmpty());
}

TEST_F(ComputerDecks, AreKeptInBalanceAfterTheOpeningFixtures) {
  // The same deck gains nothing at index 3 and a card at index 4, so balancing starts with the
  // fifth fixture.
  season().currentFixture = 3;
  EXPECT_THAT(grow(12, 10, 28, true), IsEmpty());
  season().currentFixture = 4;
  // A deck of 50 gains nothing by size alone, so these cards come from balancing. Twelve shots are
  // one too few and bring a shot, nine draws are one too few and bring a draw, and 13 with 10 is
  // enough.
  EXPECT_TRUE(grow(12, 10, 28, true).at(0)->is(CardTypes::Shot));
  EXPECT_GT(getObtainCount(*grow(13, 9, 28, true).at(0)), 0);
  EXPECT_THAT(grow(13, 10, 27, true), IsEmpty());
}

TEST_F(ComputerDecks, LearnToBeatABlockLateAtTheHigherLevels) {
  season().level.index = 4;
  // The false marks a playoff game, and the level index is 4; together they make this card the
  // whole reward.
  EXPECT_EQ(idsOf(grow(5, 5, 5, false)), "upAndUnder");
}

using Standings = SeasonFixture;

TEST_F(Standings, GoByPercentageThenDifferenceThenName) {
  const auto setRecord = [](Index index, int wins, int losses, int diff) {
    Team& team = season().team(index);
    std::tie(team.wins, team.losses, team.pts) = std::tuple(wins, losses, diff);
  };
  // Team 0 has the best difference but no win, so it falls behind the teams with wins. Teams 1 and
  // 2 both stand at one half, and 9 beats 5. Chicago and Detroit have no games and equal values,
  // so the name decides between them.
  setRecord(0, 0, 3, 50);
  setRecord(1, 2, 2, 5);
  setRecord(2, 1, 1, 9);
  setRecord(3, 1, 0, 1);
  std::vector<std::string> names;
  for (const StandingsEntry& entry : getTeamsByWinPCT()) names.push_back(entry.name);
  EXPECT_THAT(names,
              ElementsAre("Miami", "Boston", "Los Angeles", "New York", "Chicago", "Detroit"));
}

TEST_F(Standings, KeepStreaksAndTheLastTen) {
  Team& team = season().team(0);
  // One loss and then ten wins. The next loss turns the streak from 10 to -1, and the last ten
  // results keep nine wins and that loss, as the first two games have dropped out.
  for (int game = 0; game < 11; ++game) updateStreak(team, game > 0);
  EXPECT_EQ(team.streak, 10);
  updateStreak(team, false);
  EXPECT_EQ(std::tuple(team.wins, team.losses, team.streak), std::tuple(10, 2, -1));
  EXPECT_EQ(std::ranges::count(team.last10, true), 9);
  EXPECT_EQ(team.last10.size(), 10);
}

TEST_F(Standings, TheBonusNeedsATopTenPlayerEverywhereAndTiesGoToTheHuman) {
  startCustomCampaign(LeagueStage::once, {}, {.teams = 4, .humans = {3}});
  const TeamRef human = season().team(3);
  // Ten players now have a steal, which puts the human's best only eleventh. In the other
  // statistics everybody is level at zero, and the tie puts the human first.
  for (const Index team : {0, 1}) season().team(team).stats.fill({.steals = 1});
  markExtraRewards();
  EXPECT_THAT(human->canHaveBonus, ElementsAre(1, 1, 1, 1, 1, 1, 11, 1));
  EXPECT_FALSE(teamCanHaveBonus(human));

  // With nine players left ahead, the human's first player wins the tie for tenth place, which is
  // just enough for the bonus.
  season().team(1).stats[4].steals = 0;
  markExtraRewards();
  EXPECT_TRUE(teamCanHaveBonus(human));

  engine().showPlayerPositionInRankings = true;
  std::vector<TableRow> rows;
  getTopPlayers(rows, Stat::steals);
  // Four teams of five players each; the tenth row has index 9.
  ASSERT_EQ(rows.size(), 20);
  EXPECT_EQ(std::get<std::string>(rows[9][0].value), "10.");
  EXPECT_EQ(std::get<std::string>(rows[9][3].value), human->players[0] + " (C)");
  EXPECT_EQ(std::get<int>(rows[0][10].value), 1);
}

}  // namespace
}  // namespace marrowick
