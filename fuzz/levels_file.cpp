// The levels' data file: any text either loads into playable levels (a time
// limit, a reward that cannot wrap the balance, objectives with finite places)
// or is refused with a DataError; nothing else may come out.
#include "content/data_reader.h"
#include "content/town_and_levels.h"
#include "fuzz/data_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<content::LevelData> levels;
    try {
        levels = content::levelsFromText(content::kLevelsFile, textOf(data, size));
    } catch (const content::DataError&) {
        return 0;
    }
    if (levels.empty()) brokenPromise();
    for (const content::LevelData& level : levels) {
        if (level.timeLimit < 1 || level.reward < 0 || level.objectives.empty()) brokenPromise();
        expectSound(level.car);
        expectSound(level.character);
        for (const content::ObjectiveData& objective : level.objectives) {
            if (!(objective.radius > 0) || objective.points.empty()) brokenPromise();
            for (const engine::Vector3& point : objective.points) expectFinite(point);
        }
    }
    return 0;
}
