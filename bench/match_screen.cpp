// Whether the match screen keeps up: how long its frames take, and how long the longest thing that
// happens between two of them does.

#include <algorithm>
#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/scene/display.h"
#include "game_support/staged_match.h"
#include "match/controls/turn_controls.h"
#include "match/match_start.h"
#include "rules/play/timekeeping.h"
#include "rules/play/turns.h"
#include "running_game.h"
#include "season/schedule/advance.h"
#include "season/schedule/league.h"
#include "season/schedule/results.h"
#include "season/season.h"

namespace marrowick {
namespace {

constexpr double frameSeconds = 1.0 / 60;

void fillTheTable() {
  for (const ParticipantPtr& side : {currentGame().player, currentGame().enemy}) {
    stageCards(
        *side, side->stack,
        {"superfans", "mascot", "highlightReel", "block", "foul", "pass", "superfans", "block"});
    stageCards(*side, side->hand,
               {"dunk", "three", "layup", "pass", "block", "drive", "splash", "lobPass", "steal",
                "floater"});
    stageStamina(*side, 10);
  }
}

/// Two full hands and two long stacks, through the computer's turn and the next deal.
void busyFrames(benchmark::State& state) {
  RunningGame game;
  stageCampaign();
  stageNextMatch();
  std::vector<double> frames;
  for ([[maybe_unused]] auto iteration : state) {
    fillTheTable();
    game.settle();
    endTurnClick(false);
    while (!current<Timeline>().isIdle()) {
      frames.push_back(millisecondsOf([&] {
        game.application.update(frameSeconds);
        drawFrame();
      }));
    }
  }
  state.counters["match_frame_ms"] = std::reduce(frames.begin(), frames.end()) / frames.size();
}
BENCHMARK(busyFrames)->Iterations(1);

/// The computer's decks, stamina and draws have grown as far as they do.
void skipToLastFixture() {
  while (season().currentFixture.ordinal() < getNumberOfSeasonFixtures()) {
    for (const MatchupPtr& game : season().fixtures.at(season().currentFixture).games) {
      if (season().hasHuman(*game)) updateTeamStats(*game, 100, 90);
    }
    advanceCampaign(true);
  }
}

void endTurns(benchmark::State& state) {
  RunningGame game;
  stageCampaign({.kind = CompetitionKind::fullSeason, .level = highestLevel});
  skipToLastFixture();
  stageNextMatch();
  std::vector<double> turns;
  for ([[maybe_unused]] auto iteration : state) {
    game.settle();
    turns.push_back(millisecondsOf([] { endTurnClick(false); }));
    if (!isEndOfQuarter(currentGame())) continue;
    game.settle();
    if (getPeriodIndex() < PeriodEnd::thirdQuarter) {
      resumeMatch(false);
    } else {
      stageNextMatch();
    }
  }
  std::ranges::sort(turns);
  state.counters["end_turn_ms"] = turns[turns.size() * 99 / 100];
}
BENCHMARK(endTurns)->Iterations(300);

}  // namespace
}  // namespace marrowick
