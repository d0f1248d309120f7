/*
 * Starts a cutscene when the player enters the trigger and schedules the return to play. The start
 * hides the gameplay HUD and changes the camera's far plane; HideTimeline brings the HUD back and
 * sets a far plane chosen by device memory.
 */
#include "gameplay/Entertocutscene.h"

#include "gameplay/LevelManager.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/Tags.h"
#include "gameplay/UiManagerObject.h"
#include "platform/device.h"
#include "platform/engine/time.h"

namespace {

engine::Camera* ThirdPersonCamera() {
    LevelManager* level = LevelManager::instace.get();
    return level ? level->Tpscamera.get() : nullptr;
}

}  // namespace

void Entertocutscene::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag(Tags::Player)) return;
    engine::Time::setTimeScale(1.0f);
    SetObjectActive(Timeline, true);
    const double length = Director ? Director->duration() : 0.0;
    if (Director) Director->play();
    // Scheduled kEndLead before the director's full length, so the timeline is hidden just ahead
    // of its end.
    invoke("HideTimeline", static_cast<float>(length - kEndLead), [this] { HideTimeline(); });
    if (engine::Camera* camera = ThirdPersonCamera()) camera->setFarClipPlane(kCutSceneFar);
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->HideGamePlay();
}

void Entertocutscene::HideTimeline() {
    SetObjectActive(Timeline, false);
    if (engine::Camera* camera = ThirdPersonCamera()) {
        // The distance from before the cutscene isn't saved; it is worked out anew from memory.
        camera->setFarClipPlane(static_cast<float>(getFar()));
    }
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->ShowGamePlay();
    if (LevelManager* level = LevelManager::instace.get()) SetObjectActive(level->canvashud, true);
    SetObjectActive(Trigergameobject, false);
}

int Entertocutscene::getFar() {
    const int megabytes = engine::Device::systemMemorySize();
    // The bounds are strict and tested from the largest down: 3000 gives 200, while exactly 2500
    // gives 150.
    if (megabytes > 3500) return 250;
    if (megabytes > 2500) return 200;
    if (megabytes > 1200) return 150;
    return 100;
}
