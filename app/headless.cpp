#include "app/headless.h"

#include <fmt/core.h>

#include "app/scene_transitions.h"
#include "content/scene_list.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/data_folder.h"
#include "runtime/preferences/installed_preferences.h"
#include "runtime/preferences/sqlite_preference_store.h"
#include "runtime/services/stand_in_services.h"

int runHeadless(const HeadlessOptions& options) {
    // Services first: they outlive the engine, whose shutdown still runs hooks.
    engine::StandInServices services;
    if (!options.eventsFile.empty() && !services.analytics.appendTo(options.eventsFile)) {
        fmt::print(stderr, "drive-game: cannot open the events file '{}'\n", options.eventsFile);
        return 1;
    }
    engine::SqlitePreferenceStore saveData(engine::resolveDataFolder(options.dataDir));
    const engine::InstalledPreferences installed(saveData);
    engine::Engine engine({.randomSeed = options.seed});
    content::registerGameScenes(engine);
    if (engine::scenes::registeredCount() > 0) engine::scenes::loadAsync(0);
    SceneTransitions transitions;
    constexpr double kFrame = 1.0 / 60.0;
    for (int i = 0; i < options.frames && !services.application.quitRequested(); ++i) {
        engine.advance(kFrame);
        transitions.poll();
    }
    fmt::print("drive-game: {} frames, {:.2f} s of game time, scene '{}', {} scenes registered\n",
               engine::Time::frameCount(), engine::Time::time(), engine::scenes::active().name(),
               engine::scenes::registeredCount());
    return 0;
}
