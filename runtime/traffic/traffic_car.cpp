#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/traffic.h"
#include "runtime/math/flat.h"
#include "runtime/physics/physics_world.h"

namespace engine {
namespace {

// How far above the car the ground ray starts, and how far it reaches.
constexpr float kGroundProbe = 2.0f;
constexpr float kGroundReach = 6.0f;
// Moving and turning slower than this counts as standing still.
constexpr float kStill = 0.3f;
// An up axis at least this near the world's counts as upright.
constexpr float kUpright = 0.95f;

}  // namespace

void TrafficCar::onPhysicsStep() {
    const RigidBody* body = getComponent<RigidBody>();
    if (!body) return;
    if (body->isKinematic()) {
        drive(Time::deltaTime());
    } else {
        waitToRejoin(Time::deltaTime());
    }
}

void TrafficCar::drive(float step) {
    const TrafficDriverAI* driver = getComponent<TrafficDriverAI>();
    const bool driven = driver && driver->isActiveAndEnabled();
    const float wanted = driven ? driver->desiredSpeed() : 0.0f;
    speed_ = moveTowards(speed_, wanted, (wanted > speed_ ? acceleration : braking) * step);

    Transform& placed = transform();
    float yaw = placed.eulerAngles().y;
    const Vector3 toward = driven ? flat(driver->targetPoint() - placed.position()) : Vector3{};
    if (toward.sqrMagnitude() > kEpsilon) {
        const float wantedYaw = std::atan2(toward.x, toward.z) * kRad2Deg;
        yaw = moveTowardsAngle(yaw, wantedYaw, turnRate * step);
    }
    const Quaternion heading = Quaternion::euler(0.0f, yaw, 0.0f);
    Vector3 position = placed.position() + heading * Vector3{0.0f, 0.0f, speed_ * step};
    const PhysicsWorld::QueryFilter filter{.ignoreBody = getComponent<RigidBody>()};
    RaycastHit ground;
    if (PhysicsWorld::current().raycast(position + Vector3{0.0f, kGroundProbe, 0.0f},
                                        Vector3::down(), kGroundReach, filter, ground)) {
        position.y = ground.point.y;
    }
    placed.setPosition(position);
    placed.setRotation(heading);
}

void TrafficCar::waitToRejoin(float step) {
    speed_ = 0.0f;
    RigidBody& body = *getComponent<RigidBody>();
    const bool still =
        body.velocity().magnitude() < kStill && body.angularVelocity().magnitude() < kStill;
    const bool upright = transform().up().y > kUpright;
    resting_ = still && upright ? resting_ + step : 0.0f;
    if (resting_ < restTime) return;
    resting_ = 0.0f;
    body.setKinematic(true);
    if (auto* driver = getComponent<TrafficDriverAI>()) driver->rejoin();
}

}  // namespace engine
