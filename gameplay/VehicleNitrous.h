#pragma once

#include "platform/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/rendering/camera.h"
#include "platform/vehicle/nitrous_listener.h"
#include "platform/vehicle/vehicle_controller.h"

// The game's half of a vehicle's nitrous step, next to its controller: while the
// controller burns, the driving view widens and the flame and the nitrous sound
// come on; after a burn the view narrows back, the flame goes and a blow-off
// sounds; the HUD's gauge always shows the tank, and an empty tank with no
// charges left brings up the rewarded-ad offer.
class VehicleNitrous : public engine::Behaviour, public engine::NitrousListener {
  public:
    // Field of view in degrees: widened up to kWideView, narrowed down to
    // kNormalView, at kViewSpeed degrees per second.
    static constexpr float kWideView = 100.0f;
    static constexpr float kNormalView = 60.0f;
    static constexpr float kViewSpeed = 40.0f;
    // A tank at or below this level cannot burn.
    static constexpr float kEmptyTank = 2.0f;

    // The driving camera and its nitrous effect; when empty, taken from the
    // level's vehicle camera (the effect is its first child).
    engine::Ref<engine::Camera> drivingCamera;
    engine::Ref<engine::GameObject> nitrousEffect;
    engine::Ref<engine::AudioSource> nitrousSound;
    // Plays one of the controller settings' blow-off clips after a burn.
    engine::Ref<engine::AudioSource> blowoffSound;

    void onNitrousStep(bool burning) override;

  private:
    void Burning(float dt);
    void NotBurning(const engine::VehicleController& controller, float dt);
    void TakeLevelCamera();
    void BlowOff(const engine::VehicleController& controller);
};
