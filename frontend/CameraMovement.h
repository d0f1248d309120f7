#pragma once

#include <vector>

#include "driving/PlayerCamera_New.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

class SlectionManger;

// On the third-person camera: the character switch. The camera rises away
// from the character being left to its look-out point, cuts to the picked
// character after 3.5 s and hands it the controls; the fade image goes half
// a second later. The character left behind stays where it stood, frozen.
class CameraMovement : public engine::Behaviour {
  public:
    static constexpr float kCutSeconds = 3.5f;
    static constexpr int kFadeMilliseconds = 500;

    engine::Ref<PlayerCamera_New> TpsCamera;
    // The gameplay characters, index-aligned with the panel's lists.
    std::vector<engine::Ref<engine::GameObject>> TpsPlayer;
    engine::Ref<SlectionManger> slc_;

    // Called by the panel's Offpanel.
    void UpdateCamera();
    // Runs kCutSeconds after UpdateCamera.
    void nextChracter();

  protected:
    void onCreate() override;

  private:
    engine::GameObject* Picked() const;
    engine::Async HideFade();
};
