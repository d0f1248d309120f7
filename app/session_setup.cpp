#include "app/session_setup.h"

#include <fmt/core.h>

#include "content/content_loader.h"

namespace {

int checkChoices(const HeadlessOptions& options, const content::GameContent& content) {
    const int levels = static_cast<int>(content.levels.size());
    if (!options.free && (options.level < 1 || options.level > levels)) {
        fmt::print(stderr, "drive-game: --level must be 1 to {}\n", levels);
        return 2;
    }
    const int vehicles = static_cast<int>(content.town.vehicles.size());
    if (options.vehicle < 0 || options.vehicle >= vehicles) {
        fmt::print(stderr, "drive-game: --vehicle must be 0 to {}\n", vehicles - 1);
        return 2;
    }
    return 0;
}

}  // namespace

int loadSessionContent(const HeadlessOptions& options, content::GameContent& content) {
    try {
        content = content::loadGameContent(content::contentFolder());
    } catch (const content::DataError& error) {
        fmt::print(stderr, "drive-game: {}\n", error.what());
        return 1;
    }
    return checkChoices(options, content);
}
