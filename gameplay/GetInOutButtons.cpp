/*
 * Passes each request through the relay's lock-out, then starts the matching switch in
 * GameManager.
 */
#include "gameplay/GetInOutButtons.h"

#include "gameplay/GameControl.h"
#include "gameplay/GameManager.h"

namespace {

// Without a relay nothing spaces the switches out, so nothing switches.
bool RelayAccepts(void (GameControl::*request)()) {
    GameControl* relay = GameControl::manager.get();
    // Must be read before the request: an accepted request starts the lock-out itself and would
    // then look refused.
    if (!relay || relay->SwitchLockedOut()) return false;
    (relay->*request)();
    return true;
}

}  // namespace

void GetInOutButtons::GetIn() {
    if (RelayAccepts(&GameControl::GetInVehicle) && GameManager::Instance) {
        GameManager::Instance->GetInVehicle();
    }
}

void GetInOutButtons::GetOut() {
    if (RelayAccepts(&GameControl::GetOutVehicle) && GameManager::Instance) {
        GameManager::Instance->GetOutVehicle();
    }
}
