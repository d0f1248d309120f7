/*
 * Prepares a session: loads the content and ad settings, checks the chosen level and vehicles
 * against them, tells whether the vehicle is unlocked, and builds the simulated ad services around
 * the session's own analytics and application. Faulty data, faulty settings and bad choices are
 * each reported on standard error and handed back as a return value.
 */
#include "app/session_setup.h"

#include <fmt/core.h>

#include "app/ad_options.h"
#include "app/game_session.h"
#include "content/content_loader.h"
#include "frontend/PlayerSelection.h"
#include "runtime/ad_services/ad_service_stand_ins.h"
#include "runtime/services/stand_in_services.h"
#include "state/PrefsManager.h"

namespace {

// Levels count from 1 and vehicles from 0: with 10 levels and 5 vehicles, level 10 and vehicle 4
// are the last ones accepted. A free session skips the level check, and the order vehicle is
// checked only when one was given.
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

}  // namespace

int loadSessionContent(const HeadlessOptions& options, content::GameContent& content,
                       engine::AdServicesSettings& adSettings) {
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
    // The limits come from the loaded data, so this has to follow the load; on a return of 2 both
    // outputs are already filled.
    if (const int usage = checkChoices(options, content); usage != 0) return usage;
    // The option can only switch testing on; without it the value from the loaded content stands.
    if (options.ads.testing) content.mediation.testingMode = true;
    return 0;
}

bool vehicleUnlocked(const SessionPlan& plan) {
    const int vehicle = plan.options.vehicle;
    if (PlayerSelection::IsUnlocked(vehicle)) return true;
    fmt::print(stderr,
               "drive-game: vehicle {} ({}) is locked; unlock it in the garage "
               "(drive-game prefs set {} int 1)\n",
               vehicle, plan.vehicleName, PrefsManager::PlayerPrefix.key(vehicle));
    return false;
}

std::unique_ptr<engine::AdServiceStandIns> startAdServices(engine::AdServicesSettings settings,
                                                           engine::VirtualClock* clock,
                                                           engine::StandInServices& services) {
    // Has to be read before `settings` is moved from below.
    if (settings.network.offline) {
        services.application.setInternetReachability(engine::NetworkReachability::NotReachable);
    }
    // The two callbacks hold references into `services`, so it must outlive the last call the
    // returned object makes to them.
    return std::make_unique<engine::AdServiceStandIns>(engine::AdServicesDef{
        .settings = std::move(settings),
        .clock = clock,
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
}
