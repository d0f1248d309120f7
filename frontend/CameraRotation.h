#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector2.h"

// A turntable: `target` turns about its own vertical axis at `speed` degrees a
// second, or under the pointer's drag (a fifth of a degree per screen pixel)
// outside the main menu; `camObj` swings smoothly after the target's heading,
// so a camera pivot carried by it circles whatever stands at its centre.
class CameraRotation : public engine::Behaviour {
  public:
    // Set on the component.
    engine::Ref<engine::Transform> camObj;
    engine::Ref<engine::Transform> target;
    float speed = 10.0f;
    // In the main menu the pointer does not turn the target.
    bool isMainMenu = false;

    // Run-time state: the pointer's position at the last step of a drag.
    engine::Vector2 prevPos{};

    void ExitMainMenu(int value) { isMainMenu = value != 0; }

  protected:
    void onUpdate() override;
};
