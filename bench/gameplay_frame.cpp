// The loaded gameplay scene, traffic, props and coins included, while our
// autopilot drives: the median cost of a whole frame at the shipped load and at
// the stated load (50 traffic cars, 300 props, 100 coins), and how much faster
// than real time a whole level plays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/loaded_game.h"
#include "platform/engine/time.h"

namespace {

using bench::LoadedGame;
using Clock = std::chrono::steady_clock;

constexpr int kStatedTraffic = 50;
constexpr std::size_t kStatedProps = 300;
constexpr int kStatedCoins = 100;

// The inner town's roads run along these lines, both ways; props stand this far
// off a road's centre line, on the pavement.
constexpr std::array<float, 4> kRoads{-150.0f, -50.0f, 50.0f, 150.0f};
constexpr float kPavement = 12.0f;

bool nearCrossing(float along) {
    return std::any_of(kRoads.begin(), kRoads.end(),
                       [along](float road) { return std::abs(along - road) < kPavement + 4.0f; });
}

// The shipped town with the load the frame targets are stated for: more traffic
// on the ring road, props along both pavements of every inner road, and rows
// of coins down the middle of them.
content::GameContent statedLoad(content::GameContent content) {
    content::TownData& town = content.town;
    town.trafficCars = kStatedTraffic;
    std::vector<engine::Vector3> pavement;
    for (float along = -140.0f; along <= 140.0f; along += 9.0f) {
        if (nearCrossing(along)) continue;
        for (float road : kRoads) {
            for (float side : {-kPavement, kPavement}) {
                pavement.push_back({road + side, 0, along});
                pavement.push_back({along, 0, road + side});
            }
        }
    }
    for (std::size_t i = 0; town.props.size() < kStatedProps && i < pavement.size(); ++i)
        town.props.push_back(pavement[i]);
    int coins = 0;
    for (const content::CoinRowData& row : town.coins) coins += row.count;
    for (std::size_t i = 0; coins < kStatedCoins; ++i) {
        const float road = kRoads[i % kRoads.size()];
        const float from = -120.0f + 60.0f * static_cast<float>(i / kRoads.size() % 4);
        const bool alongZ = (i / 16) % 2 == 0;
        const engine::Vector3 start =
            alongZ ? engine::Vector3{road, 0, from} : engine::Vector3{from, 0, road};
        const engine::Vector3 end =
            alongZ ? engine::Vector3{road, 0, from + 20} : engine::Vector3{from + 20, 0, road};
        const int count = std::min(5, kStatedCoins - coins);
        town.coins.push_back({start, end, count});
        coins += count;
    }
    return content;
}

content::GameContent shippedLoad() {
    return content::loadGameContent(content::contentFolder());
}

// Free mode, in the car and under way before the timing starts.
void timeFrames(benchmark::State& state, content::GameContent content) {
    LoadedGame game(std::move(content), PrefsManager::FreeModeValue, 1);
    for (int i = 0; i < 600; ++i) game.frame();
    std::vector<double> times;
    for (auto _ : state) times.push_back(bench::timedFrame(game, [&] { game.pilot.drive(); }));
    state.counters["median_us"] = bench::median(times);
}

void GameplayFrameShipped(benchmark::State& state) {
    timeFrames(state, shippedLoad());
}
BENCHMARK(GameplayFrameShipped)->Iterations(3000);

void GameplayFrameStated(benchmark::State& state) {
    timeFrames(state, statedLoad(shippedLoad()));
}
BENCHMARK(GameplayFrameStated)->Iterations(3000);

// The longest level of list 0, from the scene load to its result, once per
// iteration in the same process: every iteration has to complete it.
void AutoplayedLevel(benchmark::State& state) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    int completed = 0;
    for (auto _ : state) {
        LoadedGame game(PrefsManager::LevelModeValue, 10);
        const double begin = engine::Time::time();
        const auto start = Clock::now();
        while (!game.over() && engine::Time::time() - begin < 600) game.frame();
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += engine::Time::time() - begin;
        completed += game.complete() ? 1 : 0;
    }
    state.counters["game_over_wall"] = gameSeconds / wallSeconds;
    state.counters["completed"] = completed;
    state.counters["played"] = static_cast<double>(state.iterations());
}
BENCHMARK(AutoplayedLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

// The figures with their targets, after the usual table.
class GameplayReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            for (const auto& [counter, value] : run.counters)
                figures_[name.substr(0, name.find('/'))][counter] = value.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        frameLine("GameplayFrameShipped", "shipped load (20 traffic, 11 props, 40 coins)", 15);
        frameLine("GameplayFrameStated", "stated load (50 traffic, 300 props, 100 coins)", 60);
        if (const auto level = figures_.find("AutoplayedLevel"); level != figures_.end()) {
            auto& figures = level->second;
            std::printf(
                "autoplayed level 10: %.0fx real time, %.0f of %.0f completed "
                "(target: at least 2000x, every one completed)\n",
                figures["game_over_wall"], figures["completed"], figures["played"]);
        }
    }

  private:
    void frameLine(const std::string& benchmark, const char* load, double target) {
        const auto found = figures_.find(benchmark);
        if (found == figures_.end()) return;
        std::printf("gameplay frame, %s: median %.1f us (target: at most %.0f us)\n", load,
                    found->second["median_us"], target);
    }

    std::map<std::string, std::map<std::string, double>> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GameplayReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
