/*
 * Runs a car's physics step, from driver input to forces on its rigid body. VehicleStep reads the
 * inputs into pedals, picks a gear, works out drive force and steering angle, then hands each
 * wheel its share through stepWheel. The later stages (anti-roll, steering help, sliding report)
 * read the contacts and compressions the wheels stored moments before, so the order of stages
 * matters. Speed, gear, steering angle and last heading live on the controller and carry over
 * between steps. A kinematic body skips all this and has its wheels idled.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/drift_listener.h"
#include "platform/vehicle/nitrous_listener.h"
#include "runtime/vehicle/drivetrain.h"
#include "runtime/vehicle/wheel_physics.h"

namespace engine {
namespace {

// Pedals lighter than this count as released.
constexpr float kPedal = 0.05f;
// Below this forward speed the brake pedal reverses, and gas leaves reverse.
constexpr float kReverseSpeed = 1.0f;
// Rear wheels brake with this share of the front's force, so braking stays stable.
constexpr float kRearBrakeShare = 0.7f;
// Nitrous burns only while more than this is left. A burn step may take the amount below it, and
// the next step then stops burning.
constexpr float kNitrousFloor = 2.0f;

// A clamp alone would let NaN through into the forces. Infinity also reads as 0, not as a full
// pedal.
float unit(float value, float low) {
    return std::isfinite(value) ? std::clamp(value, low, 1.0f) : 0.0f;
}

struct Inputs {
    float gas = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    bool handbrake = false;
};

// What reaches the engine and the brakes once the driver's feet are read.
struct Pedals {
    // Pushes in whichever direction the gear gives, so in reverse it can come from the brake
    // pedal.
    float throttle = 0.0f;
    float brake = 0.0f;
};

}  // namespace

// The controller's physics step, one stage a function.
struct VehicleStep {
    // speed_ must be set before pedalsFor, which uses it to choose the gear, and steer must run
    // before runWheels, which hands steerAngle_ to the front wheels.
    static void run(VehicleController& car, RigidBody& body, float step) {
        const Inputs inputs = readInputs(car);
        car.speed_ = dot(body.velocity(), body.transform().forward());
        const Pedals pedals = pedalsFor(car, inputs);
        const float drive = runDrivetrain(car, pedals);
        steer(car, body, inputs, step);
        runWheels(car, body, pedals, drive, inputs.handbrake, step);
        // Needs the compressions runWheels has just stored; called earlier, it would level the car
        // by the last step's values.
        antiRoll(body, car.frontLeftWheel.get(), car.frontRightWheel.get(),
                 car.antiRollFrontHorizontal);
        antiRoll(body, car.rearLeftWheel.get(), car.rearRightWheel.get(),
                 car.antiRollRearHorizontal);
        steeringHelp(car, body);
        // Velocity times its own magnitude makes drag grow with the square of speed: at 20 the
        // force is 400 times airDrag, at 40 it is 1600 times.
        body.addForce(body.velocity() * (-car.tuning.airDrag * body.velocity().magnitude()));
        nitrousStep(car, body, step);
        // A nitrous listener may have destroyed the vehicle.
        if (car.isAlive()) reportSliding(car);
    }

    static Inputs readInputs(const VehicleController& car) {
        // Nobody at the wheel: hold the vehicle where it is.
        if (!car.canControl) return {0.0f, 0.0f, 0.0f, true};
        return {unit(car.gasInput, 0.0f), unit(car.brakeInput, 0.0f), unit(car.steerInput, -1.0f),
                unit(car.handbrakeInput, 0.0f) > 0.5f};
    }

    // Turns the two pedals into throttle and brake, and switches between reverse and first gear.
    // In reverse the pedals swap roles, so the brake pedal drives and gas brakes.
    static Pedals pedalsFor(VehicleController& car, const Inputs& in) {
        if (car.gear_ < 0) {
            if (in.gas <= kPedal) return {in.brake, 0.0f};  // reversing on the brake pedal
            // Still rolling backwards at more than kReverseSpeed: gas brakes first. At -3 it
            // brakes, at -0.5 the car goes into first and pulls away.
            if (car.speed_ < -kReverseSpeed) return {0.0f, in.gas};
            car.gear_ = 1;
            return {in.gas, 0.0f};
        }
        // Gas must be released as well, so holding both pedals at a standstill brakes instead of
        // reversing.
        if (in.brake > kPedal && in.gas <= kPedal && car.speed_ < kReverseSpeed) {
            car.gear_ = -1;
            return {in.brake, 0.0f};
        }
        return {in.gas, in.brake};
    }

    // The rear wheels are the driven ones. With neither fitted, a stock radius keeps the division
    // in runDrivetrain away from zero.
    static float drivenRadius(const VehicleController& car) {
        const WheelCollider* wheel =
            car.rearLeftWheel ? car.rearLeftWheel.get() : car.rearRightWheel.get();
        return wheel ? wheel->radius : 0.34f;
    }

    static float runDrivetrain(VehicleController& car, const Pedals& pedals) {
        const float radius = drivenRadius(car);
        // Taken from the body's speed, not the wheels' spin. At 10 with a radius of 0.34 the wheel
        // turns 10 / 2.136 = 4.68 times a second, about 281 rpm.
        const float wheelRpm = car.speed_ / (2.0f * kPi * radius) * 60.0f;
        // Shifts before the engine check, so the gear still follows the speed while the engine is
        // off.
        car.gear_ = shiftGear(car.tuning, car.gear_, wheelRpm);
        if (!car.engineRunning_) {
            car.engineRpm_ = 0.0f;
            return 0.0f;
        }
        car.engineRpm_ = engineRpm(car.tuning, car.gear_, wheelRpm);
        return driveForce(car.tuning, car.gear_, car.engineRpm_, pedals.throttle, radius);
    }

    // Moves the front wheels towards the wanted angle by at most steerSpeed * step degrees, so a
    // sudden input still takes several steps to arrive.
    static void steer(VehicleController& car, const RigidBody& body, const Inputs& in, float step) {
        const VehicleTuning& tuning = car.tuning;
        const Vector3 flat = projectOnPlane(body.velocity(), Vector3::up());
        const float speed = flat.magnitude();
        float target = in.steer * lerp(tuning.maxSteerAngle, tuning.highSpeedSteerAngle,
                                       speed / std::max(1.0f, tuning.steerFadeSpeed));
        // Adds a share of the angle from where the car points to where it travels, which turns the
        // front wheels into a slide. Near a standstill or rolling backwards that angle says
        // nothing useful, so it is left out.
        if (car.counterSteering && speed > WheelCollider::kSlipSpeedFloor && car.speed_ > 0.0f) {
            const Vector3 heading = projectOnPlane(body.transform().forward(), Vector3::up());
            target += tuning.counterSteerFactor * signedAngle(heading, flat, Vector3::up());
        }
        target = std::clamp(target, -tuning.maxSteerAngle, tuning.maxSteerAngle);
        car.steerAngle_ = moveTowards(car.steerAngle_, target, tuning.steerSpeed * step);
    }

    // Relies on the order wheels() returns: the first two steer, the last two drive and take the
    // handbrake. Each rear wheel gets half the drive, and a missing wheel's half is not passed to
    // the other.
    static void runWheels(VehicleController& car, RigidBody& body, const Pedals& pedals,
                          float drive, bool handbrake, float step) {
        const VehicleSettings& settings =
            car.settings ? *car.settings : *VehicleSettings::defaults();
        const std::array<WheelCollider*, 4> wheels = car.wheels();
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            WheelCollider* wheel = wheels[i];
            if (!wheel) continue;
            if (!wheel->enabled()) {
                idleWheel(*wheel);
                continue;
            }
            const bool front = i < 2;
            WheelDrive order;
            order.steerAngle = front ? car.steerAngle_ : 0.0f;
            order.driveForce = front ? 0.0f : drive * 0.5f;
            order.brakeForce =
                car.tuning.maxBrakeForce * pedals.brake * (front ? 1.0f : kRearBrakeShare);
            order.locked = !front && handbrake;
            stepWheel(*wheel, body, order, car.tuning, settings, step);
        }
    }

    // Pushes up on the more compressed side and down on the other to resist roll. With
    // compressions of 0.15 left and 0.05 right and a strength of 5000, the left gets 500 up and
    // the right 500 down. A wheel in the air gets no push.
    static void antiRoll(RigidBody& body, WheelCollider* left, WheelCollider* right,
                         float strength) {
        if (!left || !right || !left->enabled() || !right->enabled()) return;
        const float force = (left->compression() - right->compression()) * strength;
        const Vector3 up = body.transform().up();
        if (left->isGrounded()) body.addForceAtPosition(up * force, left->transform().position());
        if (right->isGrounded())
            body.addForceAtPosition(up * -force, right->transform().position());
    }

    // A missing wheel does not count against the car, but a disabled one does, since idleWheel
    // marks it as off the ground.
    static bool allGrounded(const VehicleController& car) {
        for (const WheelCollider* wheel : car.wheels()) {
            if (wheel && !wheel->isGrounded()) return false;
        }
        return true;
    }

    // Turns the velocity with a share of each heading change, so the car goes
    // where it points; off, the body keeps its momentum and slides.
    static void steeringHelp(VehicleController& car, RigidBody& body) {
        const float heading = body.transform().eulerAngles().y;
        const float turned = car.headingKnown_ ? deltaAngle(car.lastHeading_, heading) : 0.0f;
        // Stored even when no help is given, so turning done in the air or with the helper off is
        // not applied in one go later.
        car.lastHeading_ = heading;
        car.headingKnown_ = true;
        if (!car.steeringHelper || !allGrounded(car) || turned == 0.0f) return;
        // With 2 degrees turned and a strength of 0.5, the velocity swings by 1 degree and keeps
        // its magnitude.
        body.setVelocity(
            Quaternion::angleAxis(turned * car.tuning.steerHelperStrength, Vector3::up()) *
            body.velocity());
    }

    static void nitrousStep(VehicleController& car, RigidBody& body, float step) {
        car.burning_ = false;
        if (!car.useNitrous) return;
        car.burning_ = car.boostInput > 1.5f && car.gasInput >= 0.2f && car.nitrous > kNitrousFloor;
        if (car.burning_) {
            car.nitrous = std::max(0.0f, car.nitrous - car.nitrousBurnRate * step);
            body.addForce(body.transform().forward() * VehicleController::kNitrousAcceleration,
                          ForceMode::Acceleration);
        }
        // Told on each step with nitrous fitted, burning or not, so a listener also learns when
        // the burn ends.
        if (auto* listener = car.gameObject().getComponent<NitrousListener>()) {
            listener->onNitrousStep(car.burning_);
        }
    }

    // The rear right wheel alone decides. In the air getGroundHit fails and the car counts as not
    // sliding.
    static void reportSliding(VehicleController& car) {
        WheelHit hit;
        car.sliding_ = car.rearRightWheel && car.rearRightWheel->getGroundHit(hit) &&
                       std::abs(hit.sidewaysSlip) > VehicleController::kDriftSlip;
        if (auto* listener = car.gameObject().getComponent<DriftListener>()) {
            listener->UpdateDriftStatus(car.sliding_);
        }
    }
};

void VehicleController::onCreate() {
    if (runEngineAtAwake) startEngine();
}

void VehicleController::onPhysicsStep() {
    RigidBody* rigid = body();
    if (!rigid) return;
    if (rigid->isKinematic()) {
        // Carried by something else (traffic, a cut-scene): no forces, nothing slides.
        for (WheelCollider* wheel : wheels()) {
            if (wheel) idleWheel(*wheel);
        }
        sliding_ = false;
        if (auto* listener = gameObject().getComponent<DriftListener>())
            listener->UpdateDriftStatus(false);
        return;
    }
    VehicleStep::run(*this, *rigid, Time::deltaTime());
}

// Lifts the car 5 units and clears its whole rotation, heading included. The velocity is not
// touched.
void VehicleController::RestCar() {
    Transform& placed = transform();
    placed.setPosition(placed.position() + Vector3{0.0f, 5.0f, 0.0f});
    placed.setRotation(Quaternion::identity());
}

// Front pair first, then rear: runWheels tells the axles apart by index. Entries may be null, so
// callers check each one.
std::array<WheelCollider*, 4> VehicleController::wheels() const {
    return {frontLeftWheel.get(), frontRightWheel.get(), rearLeftWheel.get(), rearRightWheel.get()};
}

RigidBody* VehicleController::body() const {
    return getComponent<RigidBody>();
}

}  // namespace engine
