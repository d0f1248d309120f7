// The loaded gameplay scene, traffic, props and coins included, while our
// autopilot drives: the median cost of a whole frame, and how much faster than
// real time a whole level plays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/autopilot.h"
#include "content/content_loader.h"
#include "content/scene_list.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/memory_preference_store.h"
#include "runtime/services/stand_in_services.h"
#include "state/PrefsManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

// A gameplay scene loaded straight from the stored choices, as the menu leaves them.
struct LoadedGame {
    engine::MemoryPreferenceStore store;
    engine::StandInServices services;
    engine::Engine engine{{.randomSeed = 1}};
    Autopilot pilot;

    LoadedGame(const char* mode, int level) {
        engine::installPreferences(&store);
        engine::log::setEnabled(false);
        content::registerGameScenes(engine);
        PrefsManager::SetGameMode(mode);
        PrefsManager::SetLevelMode(0);
        PrefsManager::SetCurrentLevel(level);
        engine::scenes::loadAsync(content::GamePlayScene);
    }
    ~LoadedGame() { engine::installPreferences(nullptr); }

    void frame() {
        pilot.drive();
        engine.advance(kFrame);
    }
    bool over() const {
        const UiManagerObject* hud = UiManagerObject::instance.get();
        return hud && (hud->Complete->activeSelf() || hud->Fail->activeSelf());
    }
};

void GameplayFrame(benchmark::State& state) {
    LoadedGame game(PrefsManager::FreeModeValue, 1);
    // In the car and under way before the timing starts.
    for (int i = 0; i < 600; ++i) game.frame();
    std::vector<double> times;
    for (auto _ : state) {
        game.pilot.drive();
        const auto start = Clock::now();
        game.engine.advance(kFrame);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = times[times.size() / 2];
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
