#include "app/headless.h"

#include <fmt/core.h>

#include "app/game_session.h"
#include "app/session_setup.h"
#include "app/stop_signals.h"
#include "content/scene_list.h"
#include "runtime/ad_services/ad_service_stand_ins.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/data_folder.h"
#include "runtime/preferences/installed_preferences.h"
#include "runtime/preferences/sqlite_preference_store.h"
#include "runtime/services/stand_in_services.h"

int runHeadless(const HeadlessOptions& options) {
    content::GameContent content;
    engine::AdServicesSettings adSettings;
    if (const int fault = loadSessionContent(options, content, adSettings); fault != 0) {
        return fault;
    }

    // Services first: they outlive the engine, whose shutdown still runs hooks.
    engine::StandInServices services;
    if (!options.eventsFile.empty() && !services.analytics.appendTo(options.eventsFile)) {
        fmt::print(stderr, "drive-game: cannot open the events file '{}'\n", options.eventsFile);
        return 1;
    }
    engine::SqlitePreferenceStore saveData(engine::resolveDataFolder(options.dataDir));
    const engine::InstalledPreferences installed(saveData);
    engine::Engine engine({.randomSeed = options.seed});
    // After the engine and gone before it: the services' threads post to it.
    const std::unique_ptr<engine::AdServiceStandIns> adServices =
        startAdServices(std::move(adSettings), engine.virtualClock(), services);
    const SessionPlan plan{options, content};
    GameSession session(engine, services.analytics, plan);
    installStopSignals();
    content::registerGameScenes(engine, std::move(content), session.mediation());
    return session.run();
}
