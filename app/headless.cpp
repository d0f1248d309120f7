#include "app/headless.h"

#include <fmt/core.h>

#include "ads/Fw_ProcessState.h"
#include "app/game_session.h"
#include "app/stop_signals.h"
#include "content/content_loader.h"
#include "content/scene_list.h"
#include "runtime/ad_services/ad_service_stand_ins.h"
#include "runtime/engine/engine.h"
#include "runtime/preferences/data_folder.h"
#include "runtime/preferences/installed_preferences.h"
#include "runtime/preferences/sqlite_preference_store.h"
#include "runtime/services/stand_in_services.h"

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
    if (options.orderVehicle && (*options.orderVehicle < 0 || *options.orderVehicle >= vehicles)) {
        fmt::print(stderr, "drive-game: --order-vehicle must be 0 to {}\n", vehicles - 1);
        return 2;
    }
    return 0;
}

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
    if (adSettings.network.offline) {
        services.application.setInternetReachability(engine::NetworkReachability::NotReachable);
    }
    engine::Engine engine({.randomSeed = options.seed});
    // After the engine and gone before it: the services' threads post to it.
    engine::AdServiceStandIns adServices({
        .settings = std::move(adSettings),
        .clock = engine.virtualClock(),
        .record = [&analytics = services.analytics](
                      nlohmann::json record) { analytics.recordService(std::move(record)); },
        // A full-screen ad sends the game to the background, as on a phone.
        .covered =
            [&application = services.application](bool covered) {
                if (covered) {
                    application.pause();
                } else {
                    application.resume();
                }
            },
    });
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
    try {
        content = content::loadGameContent(content::contentFolder());
        adSettings = adServicesSettings(options.ads);
    } catch (const content::DataError& error) {
        fmt::print(stderr, "drive-game: {}\n", error.what());
        return 1;
    } catch (const engine::SettingsError& error) {
        fmt::print(stderr, "drive-game: {}\n", error.what());
        return 1;
    }
    if (const int usage = checkChoices(options, content); usage != 0) return usage;
    if (options.ads.testing) content.mediation.testingMode = true;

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
