#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The console report, then one line that compares two benchmarks of the same
// run, in real time and in CPU time (which leaves out waiting for the disk):
// "<label>: 1.23x real, 1.20x CPU (target: at most 2x)". A benchmark run in
// repetitions counts with its best one (its "min" statistic, see bestOf): on a
// shared machine the fastest repetition is the one least disturbed.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter(std::string measured, std::string baseline, std::string label, double target)
        : measured_(std::move(measured)),
          baseline_(std::move(baseline)),
          label_(std::move(label)),
          target_(target) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool counts = run.run_type == Run::RT_Iteration || run.aggregate_name == "min";
            if (!counts) continue;
            if (run.run_name.function_name == measured_) keepBest(measuredBest_, run);
            if (run.run_name.function_name == baseline_) keepBest(baselineBest_, run);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (measuredBest_.real > 0 && baselineBest_.real > 0) {
            std::printf("%s: %.2fx real, %.2fx CPU (target: at most %gx)\n", label_.c_str(),
                        measuredBest_.real / baselineBest_.real,
                        measuredBest_.cpu / baselineBest_.cpu, target_);
        }
    }

  private:
    struct Best {
        double real = 0;
        double cpu = 0;
    };
    static void keepBest(Best& best, const Run& run) {
        const double real = run.GetAdjustedRealTime();
        const double cpu = run.GetAdjustedCPUTime();
        if (best.real == 0 || real < best.real) best.real = real;
        if (best.cpu == 0 || cpu < best.cpu) best.cpu = cpu;
    }

    std::string measured_;
    std::string baseline_;
    std::string label_;
    double target_;
    Best measuredBest_;
    Best baselineBest_;
};

// For BENCHMARK(...)->Apply(bestOf<N>): runs the benchmark N times and reports
// only its statistics, the best repetition ("min") among them.
template <int repetitions>
void bestOf(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& values) {
            return *std::min_element(values.begin(), values.end());
        });
}

// A benchmark program's main: runs what the command line selects with `reporter`.
inline int runBenchmarks(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
