#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/vehicle/vehicle_settings.h"
#include "platform/vehicle/wheel_collider.h"

namespace engine {

class RigidBody;

// Drivetrain and handling numbers of one vehicle; docs/driving-model.md says
// what each does and why it has its default.
struct VehicleTuning {
    float maxEngineTorque = 380.0f;  // newton metres at peakRpm
    float idleRpm = 900.0f;
    float peakRpm = 4500.0f;
    float maxRpm = 7000.0f;  // the limiter
    std::vector<float> gearRatios{3.2f, 2.1f, 1.5f, 1.15f, 0.92f};
    float reverseRatio = 3.2f;
    float finalDrive = 3.7f;
    float drivetrainEfficiency = 0.85f;
    float maxBrakeForce = 5000.0f;    // newtons per wheel at full brake
    float tyreFriction = 1.1f;        // friction coefficient of the tyres on ordinary ground
    float corneringStiffness = 9.0f;  // lateral force per unit load per radian of slip
    float handbrakeGrip = 0.3f;       // rear grip left while the handbrake locks the rear wheels
    float rollingResistance = 0.015f;
    float airDrag = 0.4f;               // newtons per (metre per second) squared
    float maxSteerAngle = 35.0f;        // degrees, at a standstill
    float highSpeedSteerAngle = 14.0f;  // degrees, from steerFadeSpeed on
    float steerFadeSpeed = 35.0f;       // metres per second
    float steerSpeed = 220.0f;          // degrees per second the front wheels turn
    float steerHelperStrength = 0.1f;   // share of each heading change the velocity follows
    float counterSteerFactor = 0.6f;    // degrees of steering per degree of body slip
};

// The vehicle physics controller: on the vehicle's root object, next to its
// rigid body, with four WheelColliders below it. Every physics step, while
// enabled, it reads its inputs, runs the engine and gearbox, steers, runs each
// enabled wheel (suspension ray, tyre forces), the anti-roll bars, the steering
// helper, air drag and the nitrous step, then computes the sliding flag and
// reports it to the vehicle's DriftListener.
class VehicleController : public Behaviour {
  public:
    // Sliding: the rear-right wheel's sideways slip above this, in radians.
    static constexpr float kDriftSlip = 0.25f;
    // Push of a nitrous burn, metres per second squared, whatever the mass.
    static constexpr float kNitrousAcceleration = 5.0f;

    // Parts, set by the vehicle template or the scene.
    Ref<WheelCollider> frontLeftWheel;
    Ref<WheelCollider> frontRightWheel;
    Ref<WheelCollider> rearLeftWheel;
    Ref<WheelCollider> rearRightWheel;
    Ref<GameObject> chassis;
    std::shared_ptr<const VehicleSettings> settings = VehicleSettings::defaults();
    VehicleTuning tuning;

    // Inputs, read every physics step. Gas, brake and handbrake 0..1, steering
    // -1 (left) .. 1 (right), boost 1 (none) .. 2.5 (full: nitrous burns).
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float boostInput = 1.0f;
    // Off: the inputs are ignored and the handbrake held, so an unattended
    // vehicle stays where it is.
    bool canControl = true;
    // Driven by an AI rather than the player's controls (the controls skip it).
    bool aiDriven = false;

    // Assistance.
    bool steeringHelper = true;
    bool counterSteering = false;
    // Anti-roll bars: newtons per metre of compression difference across an axle.
    float antiRollFrontHorizontal = 8000.0f;
    float antiRollRearHorizontal = 5000.0f;

    // Nitrous: the tank (0..100) only empties by burning; refill it by hand.
    bool useNitrous = true;
    float nitrous = 100.0f;
    float nitrousBurnRate = 25.0f;  // per second

    bool runEngineAtAwake = true;

    void startEngine() { engineRunning_ = true; }
    void killEngine() { engineRunning_ = false; }
    void toggleEngine() { engineRunning_ = !engineRunning_; }
    bool engineRunning() const { return engineRunning_; }

    // Lifts the vehicle 5 m straight up and sets it upright facing the world's
    // forward axis; velocities are kept.
    void RestCar();

    // As of the last physics step.
    bool isSliding() const { return sliding_; }
    bool isBurningNitrous() const { return burning_; }
    // Metres per second along the vehicle's forward axis (negative reversing).
    float speed() const { return speed_; }
    // -1 reverse, 1 and up the forward gears.
    int gear() const { return gear_; }
    float engineRpm() const { return engineRpm_; }
    // Front-left, front-right, rear-left, rear-right; null for a missing one.
    std::array<WheelCollider*, 4> wheels() const;
    RigidBody* body() const;

  protected:
    void onCreate() override;
    void onPhysicsStep() override;

  private:
    friend struct VehicleStep;

    bool engineRunning_ = false;
    bool sliding_ = false;
    bool burning_ = false;
    float speed_ = 0.0f;
    int gear_ = 1;
    float engineRpm_ = 0.0f;
    float steerAngle_ = 0.0f;
    float lastHeading_ = 0.0f;
    bool headingKnown_ = false;
};

}  // namespace engine
