// The gameplay frame drawn in a 1280 x 720 window while our autopilot drives
// free mode: the median time to draw it (scene, HUD, labels, until OpenGL has
// finished) beside the median simulation frame of the same run. Needs a
// display: run it under xvfb-run for Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/autopilot.h"
#include "content/scene_list.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/memory_preference_store.h"
#include "runtime/services/stand_in_services.h"
#include "runtime/window/desktop_runtime.h"
#include "state/PrefsManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

// Takes its own copy because nth_element reorders the values while it puts the middle one in
// place. With an even count the upper of the two middle values is returned: 600 samples give index
// 300, the 301st smallest. The list must hold at least one value.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void GameplayFrameDrawn(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    // The engine is handed a pointer to this local store, so both ways out of the function install
    // nullptr before the store goes out of scope.
    engine::installPreferences(&store);
    engine::StandInServices services;
    engine::DesktopDef def;
    def.window = {
        .title = "drive-game render benchmark", .width = 1280, .height = 720, .vsync = false};
    def.sound = false;
    std::string error;
    std::unique_ptr<engine::DesktopRuntime> runtime =
        engine::DesktopRuntime::open(def, services, error);
    if (!runtime) {
        state.SkipWithError(("no window (" + error + "); run under xvfb-run").c_str());
        // The state is already marked as skipped, so the loop ends at once without timing
        // anything.
        for (auto _ : state) {
        }
        engine::installPreferences(nullptr);
        return;
    }
    engine::log::setEnabled(false);
    {
        // Engine and autopilot live in this inner block so that they are gone before the runtime
        // is reset below.
        engine::Engine engine({.randomSeed = 1});
        Autopilot pilot;
        content::registerGameScenes(engine);
        PrefsManager::SetGameMode(PrefsManager::FreeModeValue);
        engine::scenes::loadAsync(content::GamePlayScene);
        // In the car and under way before the timing starts.
        for (int i = 0; i < 600; ++i) {
            // 600 steps of 1/60 s make 10 simulated seconds.
            pilot.drive();
            engine.advance(kFrame);
        }
        std::vector<double> simulation;
        std::vector<double> drawing;
        for (auto _ : state) {
            runtime->pollEvents();
            pilot.drive();
            // The clock is read around two spans: start to simulated covers the engine step,
            // simulated to drawn covers render and finishDrawing. Events and the autopilot come
            // before the first reading and present after the last, so neither median includes
            // them, though the benchmark's own time column does.
            const auto start = Clock::now();
            engine.advance(kFrame);
            const auto simulated = Clock::now();
            runtime->render();
            runtime->finishDrawing();
            const auto drawn = Clock::now();
            runtime->present();
            simulation.push_back(
                std::chrono::duration<double, std::micro>(simulated - start).count());
            drawing.push_back(std::chrono::duration<double, std::milli>(drawn - simulated).count());
        }
        state.counters["render_median_ms"] = median(drawing);
        state.counters["simulation_median_us"] = median(simulation);
        state.counters["drawn"] = runtime->drawnLastFrame();
    }
    runtime.reset();
    engine::installPreferences(nullptr);
}
// A fixed count gives each median 600 samples and keeps the library from calling the function
// repeatedly, window and warm-up included, while it searches for a count.
BENCHMARK(GameplayFrameDrawn)->Iterations(600)->Unit(benchmark::kMillisecond);

// The figures after the usual table.
class RenderReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The names must match the counters set above; a skipped run has none and is passed
            // over.
            const auto render = run.counters.find("render_median_ms");
            const auto simulation = run.counters.find("simulation_median_us");
            if (render == run.counters.end() || simulation == run.counters.end()) continue;
            render_ = render->second.value;
            simulation_ = simulation->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Still zero when no run delivered the counters, so no line is printed.
        if (render_ <= 0) return;
        std::printf(
            "gameplay frame at 1280x720: drawn in %.2f ms median (goal on a GPU: within the "
            "16.7 ms of 60 Hz), simulated in %.1f us median\n",
            render_, simulation_);
    }

  private:
    double render_ = 0;
    double simulation_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RenderReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
