// Building the levels' objective objects, each a navigation-marker target, for
// growing numbers of park objectives: the time per objective must stay flat
// (linear as a whole), as the complexity fit shows.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/level_builder.h"
#include "platform/engine/objects.h"
#include "platform/navigation.h"
#include "runtime/engine/engine.h"

namespace {

constexpr int kObjectivesPerLevel = 50;

std::vector<content::LevelData> parkLevels(int objectives) {
    std::vector<content::LevelData> levels;
    for (int i = 0; i < objectives; ++i) {
        if (i % kObjectivesPerLevel == 0) levels.emplace_back().timeLimit = 60;
        content::ObjectiveData& park = levels.back().objectives.emplace_back();
        park.kind = content::ObjectiveKind::Park;
        park.points = {{static_cast<float>(i % 100), 0, static_cast<float>(i / 100)}};
    }
    return levels;
}

void BuildParkObjectives(benchmark::State& state) {
    const auto levels = parkLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Engine engine;
        auto& markers = engine::createObject("Hud").addComponent<engine::NavigationMarkers>();
        benchmark::DoNotOptimize(content::buildLevels(levels, markers));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildParkObjectives)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
