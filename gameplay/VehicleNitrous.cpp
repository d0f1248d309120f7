/*
 * Turns each nitrous step of the vehicle controller into camera, sound and HUD changes.
 * onNitrousStep takes the burning or the not-burning path, then copies the tank level to the gauge
 * either way. No flag is kept between steps: the camera's field of view and a nitrous sound still
 * playing show what remains to be undone after a burn.
 */
#include "gameplay/VehicleNitrous.h"

#include "gameplay/LevelManager.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/time.h"
#include "platform/math/random.h"
#include "state/PrefsManager.h"

void VehicleNitrous::onNitrousStep(bool burning) {
    const auto* controller = getComponent<engine::VehicleController>();
    if (!controller) return;
    const float dt = engine::Time::deltaTime();
    if (burning) {
        Burning(dt);
    } else {
        NotBurning(*controller, dt);
    }
    UiManagerObject* hud = UiManagerObject::instance.get();
    if (hud && hud->NosFiller) hud->NosFiller->setFillAmount(controller->nitrous / 100.0f);
}

void VehicleNitrous::Burning(float dt) {
    // Tested before the step is added, so the view can end slightly past the limit: 99.5 plus 40 *
    // 0.02 gives 100.3.
    if (drivingCamera && drivingCamera->fieldOfView() < kWideView) {
        drivingCamera->setFieldOfView(drivingCamera->fieldOfView() + kViewSpeed * dt);
        SetObjectActive(nitrousEffect, true);
    }
    if (nitrousSound && !nitrousSound->isPlaying()) nitrousSound->play();
}

void VehicleNitrous::NotBurning(const engine::VehicleController& controller, float dt) {
    UiManagerObject* hud = UiManagerObject::instance.get();
    if (controller.nitrous <= kEmptyTank && PrefsManager::GetNosCounter() <= 0 && hud) {
        SetObjectActive(hud->NosButton, true);
    }
    if (!drivingCamera) {
        TakeLevelCamera();
    } else if (drivingCamera->fieldOfView() > kNormalView) {
        drivingCamera->setFieldOfView(drivingCamera->fieldOfView() - kViewSpeed * dt);
        SetObjectActive(nitrousEffect, false);
    }
    // A sound still playing marks the first step after a burn; stopping it here keeps the blow-off
    // to once per burn.
    if (nitrousSound && nitrousSound->isPlaying()) {
        nitrousSound->stop();
        BlowOff(controller);
    }
}

void VehicleNitrous::TakeLevelCamera() {
    LevelManager* level = LevelManager::instace.get();
    if (!level || !level->vehicleCamera) return;
    engine::GameObject& rig = level->vehicleCamera->gameObject();
    drivingCamera = rig.getComponent<engine::Camera>();
    engine::Transform* first = rig.transform().child(0);
    nitrousEffect = first ? &first->gameObject() : nullptr;
}

void VehicleNitrous::BlowOff(const engine::VehicleController& controller) {
    if (!blowoffSound || !controller.settings || controller.settings->blowoffClips.empty()) return;
    const auto& clips = controller.settings->blowoffClips;
    // The upper bound is exclusive, so the index stays inside the list; an empty list has already
    // returned above.
    const int pick = engine::Random::range(0, static_cast<int>(clips.size()));
    blowoffSound->setClip(clips[static_cast<std::size_t>(pick)]);
    blowoffSound->play();
}
