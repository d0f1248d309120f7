#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/traffic.h"
#include "runtime/math/flat.h"
#include "runtime/physics/physics_world.h"

namespace engine {
namespace {

// Slowest share of the cruising speed kept for a turn.
constexpr float kSlowestTurn = 0.35f;
// Held to under this share of its speed by an obstacle, a car counts as blocked.
constexpr float kBlocked = 0.05f;

}  // namespace

void TrafficDriverAI::rejoin() {
    joined_ = true;
    if (!route || route->waypoints.empty()) return;
    const Vector3 here = transform().position();
    target_ = route->nearest(here);
    if (dot(flat(route->waypoints[target_] - here), flat(transform().forward())) < 0.0f) {
        target_ = route->next(target_);
    }
}

Vector3 TrafficDriverAI::targetPoint() const {
    if (!route || route->waypoints.empty()) return transform().position();
    return route->waypoints[std::min(target_, route->waypoints.size() - 1)];
}

void TrafficDriverAI::onPhysicsStep() {
    if (!car_) car_ = Ref<TrafficCar>(getComponent<TrafficCar>());
    if (car_ && car_->onRails()) return;  // the car has its driver plan at each stride
    plan();
}

void TrafficDriverAI::plan() {
    if (!route || route->waypoints.empty()) {
        desiredSpeed_ = 0.0f;
        return;
    }
    if (!joined_) rejoin();
    const Vector3 here = transform().position();
    if (flat(targetPoint() - here).magnitude() < waypointRadius) target_ = route->next(target_);
    const float turn = std::abs(
        signedAngle(flat(transform().forward()), flat(targetPoint() - here), Vector3::up()));
    const float curve = std::clamp(1.0f - turn / 90.0f, kSlowestTurn, 1.0f);
    desiredSpeed_ = cruiseSpeed * std::min(curve, obstacleFactor());
}

// A car on rails sees nothing; on a clear road the last look holds for a few
// steps; with something in view the car looks at every step.
float TrafficDriverAI::obstacleFactor() {
    if (car_ && car_->onRails()) {
        factor_ = 1.0f;
        blocked_ = false;
        stepsSinceLook_ = kClearLookEvery;
        return factor_;
    }
    if (factor_ == 1.0f && ++stepsSinceLook_ < kClearLookEvery) return factor_;
    stepsSinceLook_ = 0;
    factor_ = look();
    blocked_ = factor_ < kBlocked;
    return factor_;
}

float TrafficDriverAI::look() {
    const PhysicsWorld::QueryFilter filter{.layerMask = obstacleMask,
                                           .ignoreBody = getComponent<RigidBody>()};
    const Vector3 eye = transform().position() + transform().up() * eyeHeight;
    RaycastHit hit;
    if (!PhysicsWorld::current().raycast(eye, flat(transform().forward()), lookAhead, filter,
                                         hit)) {
        return 1.0f;
    }
    return std::clamp((hit.distance - safeDistance) / std::max(1.0f, lookAhead - safeDistance),
                      0.0f, 1.0f);
}

}  // namespace engine
