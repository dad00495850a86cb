// What the game asks of a machine: the wait for its first frame, and memory.

#include <algorithm>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/scene/display.h"
#include "game_support/staged_match.h"
#include "match/controls/auto_play.h"
#include "match/match_start.h"
#include "rules/play/timekeeping.h"
#include "running_game.h"

namespace marrowick {
namespace {

/// The wait outlasts the first frame, which has therefore been shown when the step speaks.
constexpr std::string_view speakAfterAFrame =
    "EXEC:rkWait(0.001) rkExecuteCode(function() rkLog(1) rkQuit() end)";

/// The real executable, in a new user's directory each time.
void startUp(benchmark::State& state) {
  std::vector<double> starts;
  for ([[maybe_unused]] auto iteration : state) {
    const TemporaryDirectory home;
    const std::string command = fmt::format("XDG_DATA_HOME='{}' exec '{}' --exec '{}'",
                                            home.path().string(), GAME, speakAfterAFrame);
    std::FILE* output = nullptr;
    int said = EOF;
    starts.push_back(millisecondsOf([&] {
      output = popen(command.c_str(), "r");
      if (output) said = std::fgetc(output);
    }));
    if (!output || pclose(output) != 0 || said != '1') {
      return state.SkipWithError("the game did not start");
    }
  }
  std::ranges::sort(starts);
  state.counters["startup_ms"] = starts[starts.size() / 2];
}
BENCHMARK(startUp)->Iterations(7);

void drawUntilIdle(RunningGame& game) {
  do {
    game.application.update(RunningGame::longFrame);
    drawFrame();
  } while (!current<Timeline>().isIdle());
}

/// The menu, and a whole match on auto play.
void peakMemory(benchmark::State& state) {
  RunningGame game;
  for ([[maybe_unused]] auto iteration : state) {
    drawUntilIdle(game);
    stageCampaign();
    stageNextMatch();
    while (true) {
      drawUntilIdle(game);
      onClickLeftButtonAutoPlay();
      drawUntilIdle(game);
      if (getPeriodIndex() == PeriodEnd::gameOver) break;
      resumeMatch(false);
    }
  }
  constexpr double kibPerMib = 1024;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mib"] = usage.ru_maxrss / kibPerMib;
}
BENCHMARK(peakMemory)->Iterations(1);

}  // namespace
}  // namespace marrowick
