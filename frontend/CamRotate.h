#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector2.h"
#include "platform/rendering/camera.h"
#include "platform/ui/canvas_group.h"

// A turntable like CameraRotation whose drag works only while its drag area is
// held (DragCheck), narrowing the camera's view and fading the screen's buttons
// meanwhile; in the main menu it turns on its own only.
class CamRotate : public engine::Behaviour {
  public:
    // Set on the component.
    engine::Ref<engine::Transform> camObj;
    engine::Ref<engine::Transform> target;
    float speed = 10.0f;
    engine::Ref<engine::Camera> CameraObject;
    engine::Ref<engine::ui::CanvasGroup> _Canvas;
    float EndLook = 60.0f;
    float startLook = 50.0f;
    bool ismainmenu = false;

    // Run-time state: the drag's weight (0 in the main menu), the pointer at the
    // last drag step, that step's turn, and whether the drag area is held.
    float MultipleValue = 1.0f;
    engine::Vector2 prevPos{};
    float deltaX = 0.0f;
    bool DragCheck = false;

    void Drag(int DragValue) { DragCheck = DragValue != 0; }

  protected:
    void onUpdate() override;
};
