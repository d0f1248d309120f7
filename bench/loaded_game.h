/*
 * Sets up a gameplay scene for benchmarks on an in-memory preference store, and measures its
 * frames. Constructing a LoadedGame installs the store, registers the scenes, writes the choices
 * and requests the scene; callers then advance it with frame(), or with timedFrame() when the cost
 * matters. median() condenses the collected times.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "app/autopilot.h"
#include "content/content_loader.h"
#include "content/scene_list.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/memory_preference_store.h"
#include "runtime/services/stand_in_services.h"
#include "state/PrefsManager.h"

namespace bench {

constexpr double kFrame = 1.0 / 60.0;

// A gameplay scene loaded straight from the stored choices, as the menu leaves
// them, with our autopilot at hand.
struct LoadedGame {
    // Members are destroyed in reverse order, so the engine goes before the services and the
    // store.
    engine::MemoryPreferenceStore store;
    engine::StandInServices services;
    engine::Engine engine{{.randomSeed = 1}};
    Autopilot pilot;

    LoadedGame(const char* mode, int level)
        : LoadedGame(content::loadGameContent(content::contentFolder()), mode, level) {}
    // The store has to be installed before the PrefsManager setters write to it, and the scenes
    // registered before one is loaded. No frame is advanced here.
    LoadedGame(content::GameContent content, const char* mode, int level) {
        engine::installPreferences(&store);
        engine::log::setEnabled(false);
        content::registerGameScenes(engine, std::move(content));
        PrefsManager::SetGameMode(mode);
        PrefsManager::SetLevelMode(0);
        PrefsManager::SetCurrentLevel(level);
        engine::scenes::loadAsync(content::GamePlayScene);
    }
    // Runs before the members are destroyed, so the installed pointer never outlives the store.
    ~LoadedGame() { engine::installPreferences(nullptr); }

    void frame() {
        pilot.drive();
        engine.advance(kFrame);
    }
    bool complete() const {
        const UiManagerObject* hud = UiManagerObject::instance.get();
        return hud && hud->Complete->activeSelf();
    }
    // False while there is no HUD yet, so a loop on this keeps running through the scene load.
    bool over() const {
        const UiManagerObject* hud = UiManagerObject::instance.get();
        return hud && (hud->Complete->activeSelf() || hud->Fail->activeSelf());
    }
};

// Microseconds of one engine frame, `before` run first outside the timing.
template <class Before>
double timedFrame(LoadedGame& game, Before before) {
    before();
    const auto start = std::chrono::steady_clock::now();
    game.engine.advance(kFrame);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: 3 for
// {1, 2, 3, 4}. The list must not be empty.
inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace bench
