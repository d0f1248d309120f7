#pragma once

#include <array>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/drift_listener.h"
#include "platform/vehicle/vehicle_controller.h"

class DriftCanvasManager;

// Turns the vehicle controller's sliding flag into drifts: a gauge builds up
// while the car slides, points accrue once it is full, the multiplier climbs
// from x1 to x5 the longer the drift lasts, and the drift ends banked (paid out
// as coins) when the gauge empties, or lost on a crash, which also locks drifts
// out for a second. It also keeps the car's momentum through traffic and loose
// props. The vehicle hand-over enables it while the player drives.
class DriftPhysics : public engine::Behaviour, public engine::DriftListener {
  public:
    // Forward speed that reads as 1 in Speed01, metres per second.
    static constexpr float kSpeed01Range = 30.0f;
    // Gauge levels: scoring from kGaugeFull, held at kGaugeCap.
    static constexpr float kGaugeFull = 1.0f;
    static constexpr float kGaugeCap = 1.2f;
    // The build-up rate stays within these multiples of maxspeedDelayDrift.
    static constexpr float kRateFloor = -0.48f;
    static constexpr float kRateCeiling = 1.1f;
    // Points per second per multiplier step.
    static constexpr float kPointsPerSecond = 100.0f;
    static constexpr int kTopFactor = 5;
    // Seconds of lock-out after a crashed drift.
    static constexpr float kCrashLockOut = 1.0f;
    // Downward pull on a body without gravity, metres per second squared.
    static constexpr float kNoGravityPull = 1.0f;
    // How much softer the drifting car's anti-roll bars are.
    static constexpr float kAntiRollSoftening = 1.5f;

    // Signed forward speed, metres per second, and its size over 30 m/s in 0..1.
    float Speed = 0.0f;
    float Speed01 = 0.0f;
    int driftPointTotal = 0;
    bool isDrifting = false;
    bool isDriftScoring = false;
    // The gauge: 0 empty, 1 full (scoring), at most 1.2.
    float delayDrift = 0.0f;
    // The gauge's rate of change, per 1/50 s.
    float speedDelayDrift = 0.0f;
    float driftPoint = 0.0f;
    int driftFactor = 0;
    float waitDriftFailed = 0.0f;
    // While set, the gauge runs but nothing scores.
    bool isWrongWay = false;
    engine::Ref<DriftCanvasManager> driftCanvasManager;
    // The multiplier thresholds in points, as designers read them; the climb
    // itself keeps the fixed thresholds of these defaults.
    std::array<float, 6> TargetValues{1, 200, 1200, 3200, 9200, 12000};
    // Per multiplier, the points that count one on the progress digit (a tenth
    // of the next threshold), so the digit reaches 10 as the multiplier climbs.
    std::array<float, 6> TargetValuesDevided{1, 20, 120, 320, 920, 1200};

    // The controller's sliding report, every physics step.
    void UpdateDriftStatus(bool isdrift) override;
    // Banks the drift's points (isOK) or loses them and starts the lock-out.
    void DriftEnd(bool isOK);
    // Caches the car's parts and tunes its controller for drifting.
    void Awakewhenicall();

    void onCollisionEnter(const engine::Collision& collision) override;

  protected:
    void onCreate() override;
    void onPhysicsStep() override;
    void onUpdate() override;

  private:
    void RunGauge(float dt);
    void Score(float dt);
    void StepFactor();
    void ShowWheel(bool shown);
    void KeepMomentum(const engine::Collision& collision);

    engine::Ref<engine::RigidBody> thisRigidbody;
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::VehicleController> RCCController;
    float maxspeedDelayDrift = 0.055f;
    float accspeedDelayDrift = 0.1f;
    int sensDrift = -1;
    engine::Vector3 currentVel{};
    engine::Vector3 currentVelAngle{};
    int DevidedNumber = 0;
};
