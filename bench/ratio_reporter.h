#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The console report, then one line that compares two benchmarks of the same
// run, in real time and in CPU time (which leaves out waiting for the disk):
// "<label>: 1.23x real, 1.20x CPU (target: at most 2x)".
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
            if (run.benchmark_name() == measured_) measuredRun_ = run;
            if (run.benchmark_name() == baseline_) baselineRun_ = run;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (measuredRun_.iterations > 0 && baselineRun_.iterations > 0) {
            std::printf("%s: %.2fx real, %.2fx CPU (target: at most %gx)\n", label_.c_str(),
                        measuredRun_.GetAdjustedRealTime() / baselineRun_.GetAdjustedRealTime(),
                        measuredRun_.GetAdjustedCPUTime() / baselineRun_.GetAdjustedCPUTime(),
                        target_);
        }
    }

  private:
    std::string measured_;
    std::string baseline_;
    std::string label_;
    double target_;
    Run measuredRun_;
    Run baselineRun_;
};

// A benchmark program's main: runs what the command line selects with `reporter`.
inline int runBenchmarks(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
