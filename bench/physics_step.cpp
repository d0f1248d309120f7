// The physics step under a gameplay load, and how its cost grows with the
// number of bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/engine/objects.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/engine/engine.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/vehicle/vehicle_template.h"

namespace {

constexpr int kSteps = 500;

// Runs one physics step per iteration and reports the median step in microseconds.
void timeSteps(benchmark::State& state, engine::Engine& engine) {
    std::vector<double> times;
    times.reserve(kSteps);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.advance(0.02);
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = times[times.size() / 2];
}

// 50 cars driving circles, 300 loose crates and 100 coin triggers on a town-sized ground.
void GameplayStep(benchmark::State& state) {
    engine::Engine engine;
    engine::buildGround(1000);
    for (int i = 0; i < 50; ++i) {
        const float x = -200.0f + 40.0f * static_cast<float>(i % 10);
        const float z = -100.0f + 40.0f * static_cast<float>(i / 10);
        auto& controller =
            *engine::spawnVehicle({x, 0, z}).getComponent<engine::VehicleController>();
        controller.gasInput = 0.5f;
        controller.steerInput = 0.4f;
    }
    for (int i = 0; i < 300; ++i) {
        engine::buildBox({.name = "Crate",
                          .position = {-210.0f + 1.4f * static_cast<float>(i % 300), 0.5f,
                                       110.0f + 3.0f * static_cast<float>(i % 7)},
                          .mass = 50});
    }
    for (int i = 0; i < 100; ++i) {
        engine::buildSphere({.name = "Coin",
                             .position = {-200.0f + 4.0f * static_cast<float>(i), 1.0f, -130.0f},
                             .trigger = true,
                             .tag = "Coin"});
    }
    engine.advance(0.02);
    timeSteps(state, engine);
}
BENCHMARK(GameplayStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Crates resting apart on the ground, state.range(0) of them.
void BodiesStep(benchmark::State& state) {
    engine::Engine engine;
    engine::buildGround(1000);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::buildBox({.name = "Crate",
                          .position = {-300.0f + 3.0f * static_cast<float>(i % 200), 0.5f,
                                       -300.0f + 3.0f * static_cast<float>(i / 200)},
                          .mass = 50});
    }
    engine.advance(0.02);
    timeSteps(state, engine);
}
BENCHMARK(BodiesStep)->Arg(100)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

class StepReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto median = run.counters.find("median_us");
            if (median == run.counters.end()) continue;
            const std::string name = run.benchmark_name();
            if (name.rfind("GameplayStep", 0) == 0) gameplay_ = median->second;
            if (name.rfind("BodiesStep/100/", 0) == 0) hundred_ = median->second;
            if (name.rfind("BodiesStep/1000/", 0) == 0) thousand_ = median->second;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (gameplay_ > 0) {
            std::printf(
                "physics step, 50 vehicles + 300 props + 100 coin triggers: median %.0f us\n",
                gameplay_);
        }
        if (hundred_ > 0 && thousand_ > 0) {
            std::printf("physics step, 100 bodies: median %.0f us; 1000 bodies: median %.0f us\n",
                        hundred_, thousand_);
            std::printf("1000 bodies / 100 bodies: %.1fx (target: at most 12x)\n",
                        thousand_ / hundred_);
        }
    }

  private:
    double gameplay_ = 0;
    double hundred_ = 0;
    double thousand_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    StepReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
