// What it costs an operation to be replaceable, while no mod has replaced it.

#include <benchmark/benchmark.h>

#include "core/installed.h"
#include "core/random.h"

namespace marrowick {
namespace {

void moddableCall(benchmark::State& state) {
  const Installed<Random> random;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(rkGetRandomInt(1, 6));
  state.counters["random_draws_per_second"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(moddableCall);

}  // namespace
}  // namespace marrowick
