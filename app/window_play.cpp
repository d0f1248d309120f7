#include "app/window_play.h"

#include <fmt/core.h>

#include <filesystem>

#include "ads/Fw_ProcessState.h"
#include "app/session_setup.h"
#include "app/window_controls.h"
#include "content/content_loader.h"
#include "content/scene_list.h"
#include "runtime/ad_services/ad_service_stand_ins.h"
#include "runtime/engine/clock.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/data_folder.h"
#include "runtime/preferences/installed_preferences.h"
#include "runtime/preferences/sqlite_preference_store.h"
#include "runtime/services/stand_in_services.h"
#include "runtime/window/desktop_runtime.h"
#include "state/PrefsManager.h"

namespace {

// In the window the player chooses in the menu; the command line's choices are
// our driver's, who works the menu's buttons to them.
void noteWindowChoices(const HeadlessOptions& options) {
    if (!options.autoplay && (options.free || options.level != 1 || options.vehicle != 0)) {
        fmt::print(
            "drive-game: in the window the menu chooses the level and the vehicle; --level, "
            "--vehicle and --free steer our driver (--autoplay)\n");
    }
}

// The menu offers only the levels the player has opened.
bool levelOpen(const HeadlessOptions& options) {
    if (options.free || options.level <= PrefsManager::GetLevelLocking()) return true;
    fmt::print(stderr,
               "drive-game: level {} is locked; the menu opens each level once the one before "
               "is won (drive-game prefs set {} int {})\n",
               options.level, PrefsManager::UnlockedLevel.key, options.level);
    return false;
}

}  // namespace

int runWindow(const HeadlessOptions& options, const WindowOptions& window) {
    noteWindowChoices(options);
    content::GameContent content;
    engine::AdServicesSettings adSettings;
    if (const int fault = loadSessionContent(options, content, adSettings); fault != 0) {
        return fault;
    }

    engine::SqlitePreferenceStore saveData(engine::resolveDataFolder(options.dataDir));
    const engine::InstalledPreferences installed(saveData);
    const SessionPlan plan{options, content};
    if (options.autoplay && (!vehicleUnlocked(plan) || !levelOpen(options))) return 1;

    // A launch of the game, as a headless session is.
    Fennwick_Mediation::Fw_ResetProcessState();
    engine::StandInServices services;
    engine::DesktopDef def;
    def.soundFolder = (std::filesystem::path(content::contentFolder()) / "sounds").string();
    def.shortcuts = windowShortcuts();
    std::string error;
    const std::unique_ptr<engine::DesktopRuntime> runtime =
        engine::DesktopRuntime::open(def, services, error);
    if (!runtime) {
        fmt::print(stderr, "drive-game: {}; run with --headless to play without a window\n", error);
        return 1;
    }
    engine::SteadyClock clock;
    engine::Engine engine({.randomSeed = options.seed, .clock = &clock});
    // After the engine and gone before it; on the real clock their threads run free.
    const std::unique_ptr<engine::AdServiceStandIns> adServices =
        startAdServices(std::move(adSettings), nullptr, services);
    WindowSession session(engine, *runtime, plan, false);
    content::registerGameScenes(engine, std::move(content), GameSession::mediation());
    return session.run(window);
}
