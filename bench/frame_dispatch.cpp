// Per-frame dispatch of many idle behaviours, against a hand-written loop that
// makes the same virtual calls, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/objects.h"
#include "runtime/engine/engine.h"

namespace {

constexpr int kBehaviours = 10000;

class Idle : public engine::Behaviour {
  public:
    // Public here so the hand-written loop can call it too; kept out of line so
    // that loop really makes one call per behaviour, as the engine does.
    [[gnu::noinline]] void onUpdate() override { benchmark::DoNotOptimize(this); }
};

void EngineDispatch(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kBehaviours; ++i) engine::createObject("idle").addComponent<Idle>();
    engine.advance(1.0 / 60.0);  // everything starts
    for (auto _ : state) {
        // A frame of 0 s: no physics step, only the per-frame phases.
        engine.advance(0.0);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(EngineDispatch);

void HandWrittenLoop(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Idle*> behaviours;
    for (int i = 0; i < kBehaviours; ++i) {
        behaviours.push_back(&engine::createObject("idle").addComponent<Idle>());
    }
    benchmark::DoNotOptimize(behaviours.data());
    for (auto _ : state) {
        for (Idle* behaviour : behaviours) behaviour->onUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(HandWrittenLoop);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.benchmark_name() == "EngineDispatch") engine_ = run.GetAdjustedRealTime();
            if (run.benchmark_name() == "HandWrittenLoop") hand_ = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (engine_ > 0 && hand_ > 0) {
            std::printf("engine frame / hand-written loop: %.2fx (target: at most 2x)\n",
                        engine_ / hand_);
        }
    }

  private:
    double engine_ = 0;
    double hand_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
