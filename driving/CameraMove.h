#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics.h"
#include "platform/rendering/texture.h"

// The driving chase camera, on the camera object. It follows the object named
// "Player" from behind and above with a lagging heading and height, pulls in
// when something on its blocking layers comes between and eases back out,
// starts with a swing from the side round to the rear, takes turns from the
// player that return by themselves, can fly off detached along a path while
// looking at a point, and fades the screen in. It places the camera in the
// physics step, in lock-step with the vehicle. The lens values it sets are the
// main camera's.
class CameraMove : public engine::Behaviour {
  public:
    static constexpr const char* kTargetName = "Player";
    static constexpr float kNearClip = 0.65f;
    static constexpr float kInteriorNearClip = 0.1f;
    static constexpr float kFieldOfView = 60.0f;
    // The first view stands this far round from the rear view, in degrees.
    static constexpr float kStartSwing = -110.0f;
    // The player's turn returns over this smoothing time, at most this fast.
    static constexpr float kReturnSmoothTime = 0.6f;
    static constexpr float kReturnMaxSpeed = 80.0f;  // degrees per second
    static constexpr float kReturnDeadBand = 0.1f;   // degrees
    // Radians of fade phase per second: a fade clears in (pi / 2) / 1.4 s.
    static constexpr float kFadeSpeed = 1.4f;
    static constexpr float kDetachedFlightSeconds = 25.0f;

    // View modes of ChangeAngleCam.
    static constexpr int kClassic = 0;
    static constexpr int kInterior = 1;
    static constexpr int kFree = 2;

    float DistanceDefault = 9.0f;  // metres
    float AngleDefault = 19.0f;    // pitch of the view, degrees
    float UpDefault = 3.0f;        // the look-at point above the target, metres
    float RightDefault = 0.0f;     // ... and along the target's right axis
    float minAngle = -22.0f;       // lowest player pitch offset in the classic mode
    bool DynamicCam = true;        // lag the heading and the height
    // Fractions of the gap closed per physics step, not scaled by time.
    float heightDamping = 0.1f;
    float rotationDamping = 0.13f;
    // The player's turn offset (Euler degrees) added to the view.
    engine::Vector3 rotateView{};
    bool isRotation = true;
    // Drawn over the whole screen during a fade.
    std::shared_ptr<const engine::Texture> fadeTexture;
    float currentHeight = 0.0f;
    bool isFollowPitch = false;

    void setRotate(engine::Vector3 rotate);
    void setResetView(bool b);
    void ChangeAngleCam(int mode);
    void SetAngle(float angleY);
    void DecrocheAndGo(engine::Vector3 pos, engine::Vector3 view, engine::Vector3 Direction);
    void SetFade();
    void StopDecroche(bool fade);

    int viewMode() const { return ModeAngle; }
    // Metres from the look-at point after the obstruction handling.
    float followDistance() const { return currentDistance; }
    // 0 without a fade, else the opacity of the fade texture.
    float fadeAlpha() const;

  protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onGui() override;

  private:
    void ClassicPlacement(float dt);
    void ClassicRotation();
    void ReturnTurnOffset(float dt);
    void ApplyObstruction(float dt);
    void FlyDetached(float dt);
    void FreeView();
    void ChooseFreePosition();
    void LookAtFromHere(engine::Vector3 point);
    engine::Quaternion ViewRotation() const;

    engine::Ref<engine::Transform> target;
    float distance = 0.0f;
    float dezoom = 2.5f;     // metres per second of easing back out
    float radiusCam = 0.6f;  // of the obstruction sphere
    engine::Ref<engine::Transform> thisTransform;
    float currentDistance = 0.0f;
    engine::Vector3 normalCam{};
    int layerMask = 0xC200;  // layers 9, 14 and 15 block the view
    engine::Quaternion currentRotation = engine::Quaternion::identity();
    engine::Vector3 direction{};
    engine::Vector3 backwardUp{};
    bool isRetourAngleNormal = true;
    engine::Vector3 velocity{};
    engine::Ref<engine::Transform> Playertag;
    engine::Vector3 targetPosition{};
    float distanceFromheli = 0.0f;
    engine::RaycastHit hit;
    int ModeAngle = kClassic;
    float currentRotationAngle = 0.0f;
    engine::Vector3 newDirection{};
    engine::Vector3 cameraFreePos{};
    bool playZoom = false;
    bool playDeZoom = false;
    bool isDecroching = false;
    engine::Vector3 decrochePos{};
    engine::Vector3 decrocheView{};
    engine::Vector3 decrocheDir{};
    float distDecroching = 0.0f;
    float timeFade = 0.0f;  // radians: pi / 2 at the start of a fade
};
