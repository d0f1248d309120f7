#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/rendering/camera.h"
#include "platform/ui/canvas_group.h"

// The garage's orbit camera. It circles the stand on its own (10 degrees a
// second with the defaults), follows the player's drag (the touch axes "Mouse X"
// and "Mouse Y") while the drag area is held, narrowing the view and fading the
// screen's buttons meanwhile, and glides in 20 frames to the preset viewpoints
// of the vehicle, the character and the body, rim and plate views. Angles are
// degrees, distances scene units. It moves its own object.
class CameraRotate : public engine::Behaviour {
  public:
    static constexpr int kGlideFrames = 20;
    // Drag and smoothing steps are per frame, sized for 50 frames a second.
    static constexpr float kStep = 0.02f;

    // Set on the component. A missing target is made at start, in front of the camera.
    engine::Ref<engine::Transform> targetObject;
    engine::Ref<engine::Camera> CameraObject;
    engine::Vector3 targetOffset{};
    float averageDistance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    engine::Ref<engine::ui::CanvasGroup> _Canvas;
    // Field of view when idle and while dragging.
    float EndLook = 60.0f;
    float startLook = 50.0f;
    float zoomDampening = 2.0f;
    float AutoSpeed = 0.05f;

    // Run-time state.
    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    engine::Quaternion currentRotation = engine::Quaternion::identity();
    engine::Quaternion desiredRotation = engine::Quaternion::identity();
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 position{};
    float idleSmooth = 0.0f;
    // Manual mode: no auto-orbit. Set by a drag and by the presets.
    bool isDragging = false;
    // The rim view: no auto-orbit, but drags still turn.
    bool isrimSelect = false;
    // The player is touching the drag area.
    bool DragCheck = false;

    void Init();
    void SetCarMianPos();
    void SetChracterPos();
    void SetPlatePaintPos();
    void SetBodyPaintPos();
    void SetRimPos();
    // Glides yaw, pitch and distance to x, y and dd over 20 frames; a new glide
    // replaces one under way.
    void SetPos(float x, float y, float dd);
    // The zoom punch when the vehicle on the stand changes.
    void ChangeCameraViewForCar();
    // 1 when the drag area is touched, 0 when the touch ends.
    void Drage(int DragValue);
    // Wraps once into (-360, 360], then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);

  protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

  private:
    struct Preset {
        float yaw;
        float pitch;
        float distance;
        float distanceLimit;
        // Empty: the offset stays as it is.
        std::optional<float> offsetHeight;
        bool rimView;
    };
    void Apply(const Preset& preset);
    engine::Routine Glide(float x, float y, float dd);
    void TurnTowards(float smoothing);

    std::uint64_t glide_ = 0;
};
