#include "app/headless.h"

#include <fmt/core.h>

#include "ads/Fw_ProcessState.h"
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

namespace {

// An output written over the save (or its log) would break the save the
// session is playing from.
int checkOutputs(const HeadlessOptions& options, const std::filesystem::path& dataFolder) {
    for (const std::string* output : {&options.timelineFile, &options.eventsFile}) {
        if (!output->empty() &&
            engine::SqlitePreferenceStore::isSaveDataFile(dataFolder, *output)) {
            fmt::print(stderr,
                       "drive-game: '{}' is a file of the save data in {}; write elsewhere\n",
                       *output, dataFolder.string());
            return 2;
        }
    }
    return 0;
}

// The session's own result (0 or 3), unless something it should have kept was
// lost: an output file that did not take every line (1), or progress that
// never reached the save (4), which the summary says in so many words. An
// error or a stop keeps its own code.
int keptResult(int played, engine::SqlitePreferenceStore& saveData,
               const engine::RecordingAnalytics& analytics) {
    saveData.flush();  // one more try, now that the session has ended
    const bool saved = saveData.allSaved();
    if (!saved) fmt::print("drive-game: progress not saved: {}\n", saveData.unsavedReason());
    if (played != 0 && played != 3) return played;
    if (analytics.writeFailed()) return 1;
    return saved ? played : 4;
}

// The engine, the ad services and the session, from the boot to the summary.
int playSession(const HeadlessOptions& options, content::GameContent content,
                engine::AdServicesSettings adSettings, engine::StandInServices& services) {
    engine::Engine engine({.randomSeed = options.seed});
    // After the engine and gone before it: the services' threads post to it.
    const std::unique_ptr<engine::AdServiceStandIns> adServices =
        startAdServices(std::move(adSettings), engine.virtualClock(), services);
    const SessionPlan plan{options, content};
    GameSession session(engine, services, plan);
    installStopSignals();
    content::registerGameScenes(engine, std::move(content), GameSession::mediation());
    return session.run();
}

}  // namespace

int runHeadless(const HeadlessOptions& options) {
    content::GameContent content;
    engine::AdServicesSettings adSettings;
    if (const int fault = loadSessionContent(options, content, adSettings); fault != 0) {
        return fault;
    }

    const std::filesystem::path dataFolder = engine::resolveDataFolder(options.dataDir);
    if (const int usage = checkOutputs(options, dataFolder); usage != 0) return usage;

    // Each session is a launch of the game, whatever ran before it in this process.
    Fennwick_Mediation::Fw_ResetProcessState();
    // Services first: they outlive the engine, whose shutdown still runs hooks.
    engine::StandInServices services;
    if (!options.eventsFile.empty() && !services.analytics.appendTo(options.eventsFile)) {
        fmt::print(stderr, "drive-game: cannot open the events file '{}'\n", options.eventsFile);
        return 1;
    }
    engine::SqlitePreferenceStore saveData(dataFolder);
    int played = 0;
    {
        const engine::InstalledPreferences installed(saveData);
        played = playSession(options, std::move(content), std::move(adSettings), services);
    }
    return keptResult(played, saveData, services.analytics);
}
