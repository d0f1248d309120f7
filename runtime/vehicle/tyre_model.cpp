#include "runtime/vehicle/tyre_model.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"
#include "platform/vehicle/wheel_collider.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Of the force that would stop the patch in one step, the share a tyre may use:
// all of it overshoots and rattles at a standstill.
constexpr float kStopShare = 0.5f;
// A locked wheel slides with this share of its grip.
constexpr float kSlidingFriction = 0.8f;

float signOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

float limitMagnitude(float value, float limit) {
    return std::clamp(value, -limit, limit);
}

float lateralForce(const TyreInput& in, float stopForce) {
    const float slip = std::atan2(
        in.sideSpeed, std::max(std::abs(in.forwardSpeed), WheelCollider::kSlipSpeedFloor));
    const float limit = in.sideFriction * in.lateralGrip * in.load;
    const float wanted = -in.corneringStiffness * in.lateralGrip * slip * in.load;
    return limitMagnitude(limitMagnitude(wanted, limit), stopForce * std::abs(in.sideSpeed));
}

// What drive and brakes ask of the road, before the friction limit.
float longitudinalDemand(const TyreInput& in, float stopForce) {
    const float speed = in.forwardSpeed;
    const float stopping = stopForce * std::abs(speed);
    if (in.locked) {
        return -signOf(speed) * std::min(kSlidingFriction * in.forwardFriction * in.load, stopping);
    }
    const float resisting = in.brakeForce + in.rollingResistance * in.load;
    return in.driveForce - signOf(speed) * std::min(resisting, stopping);
}

}  // namespace

TyreOutput tyreForces(const TyreInput& in) {
    TyreOutput out;
    if (!(in.load > 0.0f) || !(in.step > 0.0f)) return out;
    const float stopForce = kStopShare * in.load / kGravity / in.step;
    out.sidewaysSlip = std::atan2(
        in.sideSpeed, std::max(std::abs(in.forwardSpeed), WheelCollider::kSlipSpeedFloor));
    const float forwardLimit = std::max(kEpsilon, in.forwardFriction * in.load);
    const float sideLimit = std::max(kEpsilon, in.sideFriction * in.lateralGrip * in.load);
    const float demand = longitudinalDemand(in, stopForce);
    float forward = limitMagnitude(demand, forwardLimit);
    float side = lateralForce(in, stopForce);
    // The friction ellipse: grip spent driving or braking is not there for cornering.
    const float usage = (forward / forwardLimit) * (forward / forwardLimit) +
                        (side / sideLimit) * (side / sideLimit);
    if (usage > 1.0f) {
        const float share = 1.0f / std::sqrt(usage);
        forward *= share;
        side *= share;
    }
    out.forwardForce = forward;
    out.sideForce = side;
    if (in.locked && std::abs(in.forwardSpeed) > 0.5f) {
        out.forwardSlip = -1.0f;
    } else {
        const float excess = std::clamp(std::abs(demand) / forwardLimit - 1.0f, 0.0f, 1.0f);
        const bool braking = demand * in.forwardSpeed < 0.0f;
        out.forwardSlip = braking ? -excess : excess;
    }
    return out;
}

}  // namespace engine
