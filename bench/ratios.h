// Benchmarks measured beside their references: after the run, each one's
// CPU time over its reference's, against the goal (at most `goal` times;
// a goal of 0 prints the ratio for information).
// main() of such a binary: return run_with_ratios(argc, argv, {{...}}).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace talvenik {

struct RatioGoal {
  std::string measured, reference;
  double goal;
};

// The console's report, keeping each run's CPU time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> cpu;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred) cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();  // a failed one has no time
    ConsoleReporter::ReportRuns(runs);
  }
};

inline int run_with_ratios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const RatioGoal& g : goals) {
    const auto m = reporter.cpu.find(g.measured), r = reporter.cpu.find(g.reference);
    if (m == reporter.cpu.end() || r == reporter.cpu.end() || r->second <= 0) continue;
    const double ratio = m->second / r->second;
    if (g.goal <= 0)
      std::printf("ratio %-44s / %-40s %6.2f (for information)\n", g.measured.c_str(), g.reference.c_str(), ratio);
    else
      std::printf("ratio %-44s / %-40s %6.2f (goal <= %.1f) %s\n", g.measured.c_str(), g.reference.c_str(), ratio,
                  g.goal, ratio <= g.goal ? "met" : "MISSED");
  }
  return 0;
}

}  // namespace talvenik
