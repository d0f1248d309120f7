/*
 * Runs the opening cut-scene when `isCutScene` is set: starting hides the gameplay HUD, plays the
 * timeline and schedules HideTimeline, which sets the camera's far plane from the device's memory
 * and brings the HUD back. Without a cut-scene onStart changes nothing, the far plane included.
 */
#include "gameplay/OpenWorldManager.h"

#include "gameplay/LevelManager.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "platform/device.h"
#include "platform/engine/time.h"

engine::Ref<OpenWorldManager> OpenWorldManager::Instance;

void OpenWorldManager::onCreate() {
    Instance = this;
}

void OpenWorldManager::onStart() {
    if (!isCutScene) return;
    engine::Time::setTimeScale(1.0f);
    SetObjectActive(Timeline, true);
    const double length = Director ? Director->duration() : 0.0;
    if (Director) Director->play();
    // A 10 s timeline is hidden after 9.1 s.
    invoke("HideTimeline", static_cast<float>(length - 0.9), [this] { HideTimeline(); });
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->HideGamePlay();
}

void OpenWorldManager::HideTimeline() {
    SetObjectActive(Timeline, false);
    LevelManager* level = LevelManager::instace.get();
    if (level && level->Tpscamera) level->Tpscamera->setFarClipPlane(static_cast<float>(getFar()));
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->ShowGamePlay();
    // ShowGamePlay switches on this same canvas; the call here also covers a scene that has a
    // level manager but no HUD.
    if (level) SetObjectActive(level->canvashud, true);
}

int OpenWorldManager::getFar() const {
    const int memory = engine::Device::systemMemorySize();
    // The bounds are exclusive and tested from the top down: 3501 gives 250, exactly 3500 gives
    // 200, and 1200 or less gives 100.
    if (memory > 3500) return 250;
    if (memory > 2500) return 200;
    if (memory > 1200) return 150;
    return 100;
}
