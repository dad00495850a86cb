// How fast the rules run: the computer plays whole matches against itself, with the log ring on.

#include <benchmark/benchmark.h>

#include "catalogue/catalogue.h"
#include "core/installed.h"
#include "core/log.h"
#include "core/random.h"
#include "random_match/random_match.h"
#include "rules/cards/cards.h"
#include "rules/match/game.h"
#include "rules/match/match_view.h"

namespace marrowick {
namespace {

struct PlayCounter : MatchView {
  // A double because a benchmark counter holds one; an integer here would be a narrowing
  // conversion in the braces that set the figure.
  double plays = 0;

  void playEnded(Card&, bool) override { ++plays; }
};

void randomMatches(benchmark::State& state) {
  const Installed<Log> ring;
  const Installed<Random> random;
  const Installed<Cards> catalogue;
  const Installed<CurrentGame> match;
  Installed<MatchView, PlayCounter> counter;
  buildCatalogue();
  // The catalogue is built before it is checked, and a failed check ends the benchmark before a
  // match starts.
  if (!prepareCatalogue()) return state.SkipWithError("the catalogue is not valid");

  int seed = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Seeds count up from 1, so 1000 iterations play seeds 1 to 1000 whenever the benchmark runs.
    startRandomMatch(++seed);
    playMatchOut();
  }
  state.counters["card_plays_per_second"] = {counter->plays, benchmark::Counter::kIsRate};
}
BENCHMARK(randomMatches)->Iterations(1000);

}  // namespace
}  // namespace marrowick
