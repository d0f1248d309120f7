// Per-frame dispatch of many idle behaviours, against a hand-written loop that
// makes the same virtual calls, in the same run; each the best of several
// repetitions, so a busy moment of the machine does not decide the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/objects.h"
#include "runtime/engine/engine.h"

namespace {

constexpr int kBehaviours = 10000;
// Each side's best of this many repetitions goes into the ratio.
constexpr int kRepetitions = 9;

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
BENCHMARK(EngineDispatch)->Apply(bestOf<kRepetitions>);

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
BENCHMARK(HandWrittenLoop)->Apply(bestOf<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("EngineDispatch", "HandWrittenLoop", "engine frame / hand-written loop",
                           2);
    return runBenchmarks(argc, argv, reporter);
}
