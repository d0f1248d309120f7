// The loaded gameplay scene, traffic, props and coins included, while our
// autopilot drives: the median cost of a whole frame, and how much faster than
// real time a whole level plays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/loaded_game.h"
#include "platform/engine/time.h"

namespace {

using bench::LoadedGame;
using Clock = std::chrono::steady_clock;

void GameplayFrame(benchmark::State& state) {
    LoadedGame game(PrefsManager::FreeModeValue, 1);
    // In the car and under way before the timing starts.
    for (int i = 0; i < 600; ++i) game.frame();
    std::vector<double> times;
    for (auto _ : state) times.push_back(bench::timedFrame(game, [&] { game.pilot.drive(); }));
    state.counters["median_us"] = bench::median(times);
}
BENCHMARK(GameplayFrame)->Iterations(3000);

// The longest level of list 0, from the scene load to its result.
void AutoplayedLevel(benchmark::State& state) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        LoadedGame game(PrefsManager::LevelModeValue, 10);
        const double begin = engine::Time::time();
        const auto start = Clock::now();
        while (!game.over() && engine::Time::time() - begin < 600) game.frame();
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += engine::Time::time() - begin;
    }
    state.counters["game_over_wall"] = gameSeconds / wallSeconds;
}
BENCHMARK(AutoplayedLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

// The two figures with their targets, after the usual table.
class GameplayReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters)
                figures_.emplace_back(name, counter.value);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, value] : figures_) {
            if (name == "median_us") {
                std::printf("gameplay frame: median %.1f us (target: at most 167 us)\n", value);
            } else if (name == "game_over_wall") {
                std::printf("autoplayed level: %.0fx real time (target: at least 2000x)\n", value);
            }
        }
    }

  private:
    std::vector<std::pair<std::string, double>> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GameplayReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
