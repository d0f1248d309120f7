// The gameplay frame with the game's cameras and mirror at work, beside the
// same frame without them. The car stands at the free-mode start with its
// engine running, looking down the street at the shop window, while traffic
// drives round. With: the chase camera places the driving view, the
// third-person camera's rig runs as well (two viewing cameras), and the shop
// window reflects once for each. Without: those components are off, the
// third-person rig is inactive and the driving camera stands still.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/loaded_game.h"
#include "driving/CameraMove.h"
#include "driving/MirrorReflectionNew.h"
#include "driving/PlayerCamera_New.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "platform/engine/objects.h"

namespace {

using bench::LoadedGame;

// In the car and settled (the cover and the start swing over) before timing.
void enterTheCar(LoadedGame& game) {
    for (int i = 0; i < 60; ++i) game.engine.advance(bench::kFrame);
    GameManager& vehicles = *GameManager::Instance;
    vehicles.CurrentCar = LevelManager::instace->SelectedPlayer;
    vehicles.GetInVehicle();
    for (int i = 0; i < 240; ++i) game.engine.advance(bench::kFrame);
}

void useCamerasAndMirror(bool on) {
    GameManager& vehicles = *GameManager::Instance;
    vehicles.VehicleCamera->gameObject().getComponent<CameraMove>()->setEnabled(on);
    vehicles.TpsCamera->gameObject().setActive(on);
    vehicles.TpsCamera->gameObject().getComponent<PlayerCamera_New>()->setEnabled(on);
    for (MirrorReflectionNew* mirror : engine::findObjectsOfType<MirrorReflectionNew>())
        mirror->setEnabled(on);
}

std::int64_t mirrorRenders() {
    std::int64_t renders = 0;
    for (const MirrorReflectionNew* mirror : engine::findObjectsOfType<MirrorReflectionNew>()) {
        if (mirror->m_ReflectionTexture) renders += mirror->m_ReflectionTexture->renderCount();
    }
    return renders;
}

void ParkedFrame(benchmark::State& state, bool withCameras) {
    LoadedGame game(PrefsManager::FreeModeValue, 1);
    enterTheCar(game);
    useCamerasAndMirror(withCameras);
    for (int i = 0; i < 30; ++i) game.engine.advance(bench::kFrame);
    const std::int64_t rendersBefore = mirrorRenders();
    std::vector<double> times;
    for (auto _ : state) times.push_back(bench::timedFrame(game, [] {}));
    state.counters["median_us"] = bench::median(times);
    state.counters["mirror_renders_per_frame"] =
        static_cast<double>(mirrorRenders() - rendersBefore) / static_cast<double>(times.size());
}
BENCHMARK_CAPTURE(ParkedFrame, WithCamerasAndMirror, true)->Iterations(3000);
BENCHMARK_CAPTURE(ParkedFrame, Without, false)->Iterations(3000);

// The two medians side by side, after the usual table.
class CameraFrameReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool with = run.benchmark_name().find("WithCameras") != std::string::npos;
            (with ? with_ : without_) = run.counters.at("median_us").value;
            if (with) renders_ = run.counters.at("mirror_renders_per_frame").value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf(
            "gameplay frame with both cameras and the mirror: median %.1f us, beside %.1f us "
            "without them (%.1f mirror renders a frame; target: at most 167 us)\n",
            with_, without_, renders_);
    }

  private:
    double with_ = 0;
    double without_ = 0;
    double renders_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CameraFrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
