// The physics step under a gameplay load, how its cost grows with the number
// of awake bodies, and what the broad phase's tree saves over testing every pair.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/objects.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/engine/engine.h"
#include "runtime/physics/physics_world.h"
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

// Keeps a crate awake: a hop straight up every half second, at its own moment,
// so crates land and take off all the time and none ever rests long enough to
// fall asleep.
class Hopper : public engine::Behaviour {
  public:
    int phase = 0;

  protected:
    void onPhysicsStep() override {
        if (++steps_ % kPeriod != phase) return;
        getComponent<engine::RigidBody>()->addForce({0, 2.0f, 0},
                                                    engine::ForceMode::VelocityChange);
    }

  private:
    static constexpr int kPeriod = 25;
    int steps_ = 0;
};

// state.range(0) crates, awake all the time: state.range(2) 0 hopping apart on
// the ground (landing contacts at every step), 1 drifting side by side without
// gravity (no contacts at all: what is left is the bodies' own upkeep and the
// broad phase). state.range(1) 1: the all-pairs broad phase instead of the tree.
void BodiesStep(benchmark::State& state) {
    engine::Engine engine;
    if (state.range(1) == 1) engine.physicsWorld().useAllPairsBroadPhase();
    const bool drifting = state.range(2) == 1;
    if (!drifting) engine::buildGround(1000);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& crate =
            engine::buildBox({.name = "Crate",
                              .position = {-300.0f + 3.0f * static_cast<float>(i % 200), 0.5f,
                                           -300.0f + 3.0f * static_cast<float>(i / 200)},
                              .mass = 50});
        auto& body = *crate.getComponent<engine::RigidBody>();
        if (drifting) {
            // Faster than a body at rest may move, so none falls asleep.
            body.setUseGravity(false);
            body.setVelocity({1.2f, 0, 0});
        } else {
            crate.addComponent<Hopper>().phase = i % 25;
        }
    }
    engine.advance(0.02);
    timeSteps(state, engine);
    state.counters["awake"] = static_cast<double>(engine.physicsWorld().awakeBodyCount());
}
BENCHMARK(BodiesStep)
    ->Args({100, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 1})
    ->Args({1000, 1, 1})
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);

class StepReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto median = run.counters.find("median_us");
            if (median == run.counters.end()) continue;
            const std::string name = run.benchmark_name();
            if (name.rfind("GameplayStep", 0) == 0) gameplay_ = median->second;
            const auto awake = run.counters.find("awake");
            if (awake != run.counters.end())
                bodies_[name.substr(0, name.rfind('/'))] = {median->second, awake->second};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (gameplay_ > 0) {
            std::printf(
                "physics step, 50 vehicles + 300 props + 100 coin triggers: median %.0f us\n",
                gameplay_);
        }
        const Figure hundred = bodies_["BodiesStep/100/0/0"];
        const Figure thousand = bodies_["BodiesStep/1000/0/0"];
        if (hundred.us > 0 && thousand.us > 0) {
            std::printf(
                "physics step, hopping crates: %.0f awake: median %.0f us; %.0f awake: "
                "median %.0f us\n",
                hundred.awake, hundred.us, thousand.awake, thousand.us);
            std::printf("%.0fx the awake bodies: %.1fx the step (target: at most 11x)\n",
                        thousand.awake / hundred.awake, thousand.us / hundred.us);
        }
        allPairsLine("hopping", thousand, bodies_["BodiesStep/1000/1/0"]);
        allPairsLine("drifting, no contacts", bodies_["BodiesStep/1000/0/1"],
                     bodies_["BodiesStep/1000/1/1"]);
    }

  private:
    struct Figure {
        double us = 0;
        double awake = 0;
    };
    static void allPairsLine(const char* what, const Figure& tree, const Figure& allPairs) {
        if (tree.us <= 0 || allPairs.us <= 0) return;
        std::printf(
            "%.0f awake crates %s: tree %.0f us, all-pairs broad phase %.0f us: the tree "
            "is %.1fx faster (target: at least 10x)\n",
            tree.awake, what, tree.us, allPairs.us, allPairs.us / tree.us);
    }

    double gameplay_ = 0;
    std::map<std::string, Figure> bodies_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    StepReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
