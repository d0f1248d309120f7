/*
 * Checks the vehicle's lock first and only then writes the preferences, so a refusal leaves the
 * earlier choices as they were.
 */
#include "app/menu_choices.h"

#include <fmt/core.h>

#include "app/game_session.h"
#include "frontend/PlayerSelection.h"
#include "state/PrefsManager.h"

bool storeMenuChoices(const SessionPlan& plan) {
    const HeadlessOptions& options = plan.options;
    if (!PlayerSelection::IsUnlocked(options.vehicle)) {
        fmt::print(stderr,
                   "drive-game: vehicle {} ({}) is locked; unlock it in the garage "
                   "(drive-game prefs set {} int 1)\n",
                   options.vehicle, plan.vehicleName,
                   PrefsManager::PlayerPrefix.key(options.vehicle));
        return false;
    }
    PrefsManager::SetGameMode(options.free ? PrefsManager::FreeModeValue
                                           : PrefsManager::LevelModeValue);
    PrefsManager::SetLevelMode(0);
    // Stored in free mode too, where it is the default 1 because the command line refuses --level
    // beside --free.
    PrefsManager::SetCurrentLevel(options.level);
    PrefsManager::SetSelectedPlayerValue(options.vehicle);
    return true;
}
