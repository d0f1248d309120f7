#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/traffic.h"
#include "runtime/math/flat.h"
#include "runtime/physics/physics_world.h"

namespace engine {
namespace {

// How far above the car the ground ray starts, and how far it reaches.
constexpr float kGroundProbe = 2.0f;
constexpr float kGroundReach = 6.0f;
// A ground normal at least this near straight up is level.
constexpr float kLevel = 0.99999f;
// Moving and turning slower than this counts as standing still.
constexpr float kStill = 0.3f;
// An up axis at least this near the world's counts as upright.
constexpr float kUpright = 0.95f;
// Around a car's origin, what a camera must not see for it to go on rails: the
// car and a margin for the way it and the view turn until the next review.
constexpr Vector3 kSeenCentre{0.0f, 1.0f, 0.0f};
constexpr Vector3 kSeenExtents{4.0f, 2.5f, 4.0f};

// Whether a camera is near the point or may see a car there. Without any
// camera nothing tells what is out of sight, so everything counts as watched.
bool watched(Vector3 at, float nearDistance) {
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return true;
    const Bounds car{at + kSeenCentre, kSeenExtents};
    const float radius = kSeenExtents.magnitude();
    for (const Camera* camera : cameras) {
        const Transform& eye = camera->transform();
        const Vector3 offset = car.center - eye.position();
        if (offset.sqrMagnitude() < nearDistance * nearDistance) return true;
        // Wholly behind the camera is out of its view, whatever its lens.
        if (dot(offset, eye.forward()) < -radius) continue;
        if (camera->sees(car)) return true;
    }
    return false;
}

}  // namespace

void TrafficCar::onPhysicsStep() {
    if (!body_) body_ = Ref<RigidBody>(getComponent<RigidBody>());
    if (!body_) return;
    if (body_->isKinematic()) {
        drive(*body_, Time::deltaTime());
    } else {
        leaveRails();
        railSteps_ = 0;  // the physics has it now
        waitToRejoin(*body_, Time::deltaTime());
    }
}

void TrafficCar::onDisable() {
    leaveRails();
    railSteps_ = 0;
}

void TrafficCar::drive(RigidBody& body, float step) {
    const bool wasOnRails = onRails_;
    if (--untilReview_ <= 0) review(body);
    if (!driver_) driver_ = Ref<TrafficDriverAI>(getComponent<TrafficDriverAI>());
    if (wasOnRails) {
        ++railSteps_;
        if (onRails_ && railSteps_ < kRailStride && canStride()) return;
        // A stride is due, the car is off the rails again and drives what it owes,
        // or it is turning, speeding up or near its waypoint and goes step by step.
        step *= static_cast<float>(railSteps_);
        railSteps_ = 0;
        // The driver waited for the car, which has it plan now.
        if (driver_ && driver_->isActiveAndEnabled()) driver_->plan();
    }
    move(body, step);
}

// Cruising on a straight, short of the waypoint where the driver turns: a
// stride then goes where its steps would, so the car keeps to the time table.
bool TrafficCar::canStride() const {
    if (!cruising_ || !driver_) return false;
    const float stride = speed_ * Time::fixedDeltaTime() * static_cast<float>(kRailStride);
    const float clear = driver_->waypointRadius + 2.0f * stride;
    return flat(driver_->targetPoint() - transform().position()).sqrMagnitude() > clear * clear;
}

void TrafficCar::move(RigidBody& body, float step) {
    const bool driven = driver_ && driver_->isActiveAndEnabled();
    const float wanted = driven ? driver_->desiredSpeed() : 0.0f;
    speed_ = moveTowards(speed_, wanted, (wanted > speed_ ? acceleration : braking) * step);

    Transform& placed = transform();
    float yaw = placed.rotation().yaw();
    const Vector3 toward = driven ? flat(driver_->targetPoint() - placed.position()) : Vector3{};
    bool headed = true;
    if (toward.sqrMagnitude() > kEpsilon) {
        const float wantedYaw = std::atan2(toward.x, toward.z) * kRad2Deg;
        yaw = moveTowardsAngle(yaw, wantedYaw, turnRate * step);
        headed = yaw == wantedYaw;
    }
    cruising_ = speed_ == wanted && headed;
    const Quaternion heading = Quaternion::euler(0.0f, yaw, 0.0f);
    Vector3 position = placed.position() + heading * Vector3{0.0f, 0.0f, speed_ * step};
    if (!onRails_ && groundDue()) followGround(position, body);
    placed.setPosition(position);
    placed.setRotation(heading);
}

bool TrafficCar::groundDue() {
    if (flatGround_ && ++stepsSinceGround_ < kFlatGroundEvery) return false;
    stepsSinceGround_ = 0;
    return true;
}

void TrafficCar::followGround(Vector3& position, const RigidBody& body) {
    const PhysicsWorld::QueryFilter filter{.ignoreBody = &body};
    RaycastHit ground;
    flatGround_ = false;
    if (!PhysicsWorld::current().raycast(position + Vector3{0.0f, kGroundProbe, 0.0f},
                                         Vector3::down(), kGroundReach, filter, ground)) {
        return;
    }
    position.y = ground.point.y;
    flatGround_ = ground.normal.y >= kLevel && !ground.rigidBody();
}

void TrafficCar::review(RigidBody& body) {
    untilReview_ = kReviewEvery;
    const bool far = !watched(transform().position(), watchDistance);
    if (far == onRails_) return;
    if (!far) {
        leaveRails();
    } else if (PhysicsWorld::current().leaveOut(body, true)) {
        onRails_ = true;
    }
}

void TrafficCar::leaveRails() {
    if (!onRails_) return;
    onRails_ = false;
    flatGround_ = false;  // find the ground again at once
    if (body_) PhysicsWorld::current().leaveOut(*body_, false);
}

void TrafficCar::waitToRejoin(RigidBody& body, float step) {
    speed_ = 0.0f;
    const bool still =
        body.velocity().magnitude() < kStill && body.angularVelocity().magnitude() < kStill;
    const bool upright = transform().up().y > kUpright;
    resting_ = still && upright ? resting_ + step : 0.0f;
    if (resting_ < restTime) return;
    resting_ = 0.0f;
    body.setKinematic(true);
    if (!driver_) driver_ = Ref<TrafficDriverAI>(getComponent<TrafficDriverAI>());
    if (driver_) driver_->rejoin();
}

}  // namespace engine
