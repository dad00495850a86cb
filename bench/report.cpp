// The benchmarks' main: every counter that a benchmark sets is one figure.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  // Stays true once set, so one failed benchmark is enough for main to return 1.
  bool failed = false;

  // Returning false would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        fmt::print(stderr, "{}: {}\n", run.benchmark_name(), run.error_message);
        failed = true;
        continue;
      }
      for (const auto& [name, counter] : run.counters) {
        // Figures below 1000 get two decimals, larger ones none: 16.667 prints as 16.67 and
        // 25000.4 as 25000.
        fmt::print("{} {:.{}f}\n", name, counter.value, counter.value < 1000 ? 2 : 0);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed ? 1 : 0;
}
