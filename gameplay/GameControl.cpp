#include "gameplay/GameControl.h"

#include "platform/engine/time.h"
#include "platform/math/scalar.h"

void GameControl::onCreate() {
    manager = this;
    controlMode = ControlMode::touch;
}

// Scaled time: a paused game holds the lock-out where it is.
void GameControl::onUpdate() {
    drivingTimer = engine::moveTowards(drivingTimer, 0.0f, engine::Time::deltaTime());
}

void GameControl::RequestDriving(bool wanted) {
    if (drivingTimer != 0.0f) return;
    driving = wanted;
    drivingTimer = kSwitchLockOut;
}
