/*
 * Gathers plain pointers to the parts of a newly built drift display, so tests can reach them
 * directly; the pointers own nothing.
 */
#include "driving/drift_display_fixture.h"

#include "content/drift_display.h"

namespace engine::testing {

DriftDisplay DriftDisplay::build() {
    DriftCanvasManager& manager = content::buildDriftDisplay();
    DriftDisplay parts;
    parts.manager = &manager;
    parts.wheelAll = manager.canvasWheelAll.get();
    parts.wheel = manager.imgWheel.get();
    parts.factor = manager.textFactor.get();
    parts.point = manager.textPoint.get();
    parts.pointEnd = manager.textPointEnd.get();
    parts.coins = manager.totalCoins.get();
    // The animator shares the end-points text's object and the success sound shares the manager's,
    // so both are looked up there.
    parts.flourish = parts.pointEnd->getComponent<Animator>();
    parts.success = manager.getComponent<AudioSource>();
    parts.coinSound = manager.audioCoin.get();
    parts.sound4x = manager.audio4x.get();
    parts.freeFlight = manager.FreeFlight.get();
    return parts;
}

}  // namespace engine::testing
