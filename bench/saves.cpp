// Saving and loading the largest campaign that a region offers, just before its last game.

#include "season/progress/saves.h"

#include <chrono>

#include <benchmark/benchmark.h>

#include "core/log.h"
#include "season_support/campaign_world.h"
#include "season_support/headless_campaign.h"

namespace marrowick {
namespace {

template <class Action>
double millisecondsFor(const Action& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Plays on until the final round, and then until one side is a single win short of the title.
void playUpToLastGame() {
  startStandardCampaign("NA", CompetitionKind::fullSeason, {.teams = 30});
  HeadlessCampaign campaign;
  // The loop tests the round first, so this is asked only in the final round. With four wins
  // needed, 3-1 qualifies because the larger score is 4 - 1, while 2-2 does not.
  const auto isMatchPoint = [] {
    const Series& series = *season().competition.results.back();
    return std::max(series[0].points, series[1].points) == season().winsNeeded() - 1;
  };
  while (season().currentRound != finalRound || !isMatchPoint()) campaign.playNextGame();
}

void saveAndLoad(benchmark::State& state) {
  const Installed<Log> log;
  const Installed<Random> random;
  const CampaignWorld world;
  playUpToLastGame();

  double saving = 0;
  double loading = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // The save comes first, so that the load reads the slot that this iteration has just written.
    saving += millisecondsFor(saveGame);
    loading += millisecondsFor([&] {
      if (!loadGame(getSlotFileName(engine().saveSlot))) state.SkipWithError("the save is refused");
    });
  }
  // The sums are divided by the number of iterations: 250 ms over 10 saves is reported as 25.
  state.counters["save_ms"] = {saving, benchmark::Counter::kAvgIterations};
  state.counters["load_ms"] = {loading, benchmark::Counter::kAvgIterations};
}
BENCHMARK(saveAndLoad)->Iterations(10);

}  // namespace
}  // namespace marrowick
