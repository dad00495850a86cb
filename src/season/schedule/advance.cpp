/*
 * Moves a campaign on after a day of games. `advanceCampaign` first has the computer games
 * simulated, and when the whole day is played it asks `createNextFixture` for the next one, which
 * comes from the league or the playoffs. The answer either ends the campaign, whose slot is then
 * retired, or lets the current fixture step forward. The step comes last because the functions
 * before it still read the finished fixture's number.
 */
#include "season/schedule/advance.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "season/progress/honours.h"
#include "season/progress/saves.h"
#include "season/schedule/league.h"
#include "season/schedule/playoffs.h"
#include "season/schedule/shot_clock.h"
#include "season/schedule/simulation.h"

namespace marrowick {
namespace {

NextFixture followLeagueFixture() {
  reduceShotclockSeason();
  seedTeams();
  // The current fixture is still the finished one: with 10 league fixtures, 9 leads to another
  // league day and 10 to the playoffs.
  if (season().currentFixture.ordinal() < getNumberOfSeasonFixtures()) return {getHumanTeams()};

  rkLog("Season just ended. Creating first elimination round");
  NextFixture next{createFixturesCup()};
  checkSeasonAchievements();
  return next;
}

NextFixture followPlayoffFixture(bool isNewRound) {
  // While the round is undecided, this is skipped and the same round gets another day of games.
  if (isNewRound) {
    reduceShotclockSeason();
    if (!nextEliminationRound()) {
      rkLog("Finals ended");
      return {.finalsDone = true};
    }
  }
  rkLog("Creating elimination games. isNewRound=", isNewRound);
  return {createFixturesCup()};
}

Ending judgeEnding(bool finalsDone) {
  if (!finalsDone) {
    rkLog("INFO: Creating defeat screen because no players are active");
    return Ending::defeat;
  }
  const std::vector<SeriesPtr>& bracket = season().competition.results;
  // A script may have emptied the bracket, which then has no champion.
  if (bracket.empty()) {
    rkLog("INFO: Creating defeat screen because the bracket holds no finals");
    return Ending::defeat;
  }
  // The last series in the bracket is the finals, so it alone decides.
  if (winAchieved(*bracket.back())) return Ending::victory;
  rkLog("INFO: Creating defeat screen because finals lost");
  return Ending::defeat;
}

void retireCampaign() {
  // Saving comes before deleting, so if it throws, the slot is still there.
  saveGameToFile(lastRunFileName);
  deleteSave(engine().saveSlot);
  engine().saveSlotsChanged = true;
}

}  // namespace

CampaignProgress advanceCampaign(bool roundDone) {
  MODDABLE(advanceCampaign, roundDone);
  // The number is copied before the step below, so that the caller can show the day just played.
  const Index fixture = season().currentFixture;
  const FixtureProgress day = simulateAiGames(roundDone);
  const NextFixture next =
      day.allPlayed ? createNextFixture(day.roundDone) : NextFixture{getActiveHumans()};

  // `finalsDone` comes with an empty list of humans, as does a knockout, so `judgeEnding` needs
  // the flag to tell them apart.
  if (next.finalsDone || next.activeHumans.empty()) {
    const Ending ending = judgeEnding(next.finalsDone);
    retireCampaign();
    return {.fixture = fixture, .ending = ending};
  }
  // A day with a human game still to play stays current.
  if (day.allPlayed) ++season().currentFixture;
  return {.fixture = fixture, .activeHumans = next.activeHumans};
}

NextFixture createNextFixture(bool roundDone) {
  MODDABLE(createNextFixture, roundDone);
  // Whether the round is decided is asked only when `roundDone` is true.
  return isRegularSeason() ? followLeagueFixture()
                           : followPlayoffFixture(roundDone && isRoundDecided());
}

std::vector<Index> getActiveHumans() {
  MODDABLE(getActiveHumans);
  return isRegularSeason() ? getHumanTeams() : getEliminationInfo().activeHumans;
}

void describe(Enumerators<Ending>& endings) {
  endings.add("none", Ending::none);
  endings.add("victory", Ending::victory);
  endings.add("defeat", Ending::defeat);
  endings.asText();
}

void describe(Fields<CampaignProgress>& fields) {
  fields.add("fixture", &CampaignProgress::fixture);
  fields.add("activeHumans", &CampaignProgress::activeHumans);
  fields.add("ending", &CampaignProgress::ending);
}

void describe(Fields<NextFixture>& fields) {
  fields.add("activeHumans", &NextFixture::activeHumans);
  fields.add("finalsDone", &NextFixture::finalsDone);
  fields.spread();
}

}  // namespace marrowick
