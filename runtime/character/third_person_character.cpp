/*
 * Walks, jumps and turns a rigid body as move() asks. move() only stores the request;
 * onPhysicsStep() probes the ground and applies it. The direction holds until the next move(),
 * whereas a jump is used up by one step.
 */
#include <cmath>

#include "platform/character.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "runtime/math/flat.h"
#include "runtime/physics/physics_world.h"

namespace engine {
namespace {

// The ground ray starts this far above the feet, inside the capsule.
constexpr float kFeetProbe = 0.1f;
// Share of the walking acceleration left in the air.
constexpr float kAirControl = 0.3f;

}  // namespace

void ThirdPersonCharacter::move(Vector3 direction, bool jump) {
    // Clamping keeps diagonals from being faster: (1, 0, 1), of length 1.41, is cut to length 1,
    // while shorter inputs stay proportional.
    move_ = clampMagnitude(flat(direction), 1.0f);
    // A press is kept until a step handles it, even if a later move() says false.
    jump_ = jump_ || jump;
}

void ThirdPersonCharacter::onPhysicsStep() {
    RigidBody* body = getComponent<RigidBody>();
    if (!body || body->isKinematic()) return;
    const float step = Time::deltaTime();
    // The ray starts inside the character's own capsule, which must not count as ground.
    const PhysicsWorld::QueryFilter filter{.ignoreBody = body};
    RaycastHit ground;
    grounded_ = PhysicsWorld::current().raycast(
        transform().position() + Vector3{0.0f, kFeetProbe, 0.0f}, Vector3::down(),
        kFeetProbe + groundCheckDistance, filter, ground);

    const Vector3 walking = flat(body->velocity());
    const float control = grounded_ ? 1.0f : kAirControl;
    // With an acceleration of 20 and a step of 0.02, speed changes by at most 0.4 on the ground
    // and 0.12 in the air.
    const Vector3 wanted = moveTowards(walking, move_ * walkSpeed, acceleration * control * step);
    body->addForce(wanted - walking, ForceMode::VelocityChange);
    if (jump_ && grounded_) {
        // Cancels the present vertical speed first: falling at -2 with a jumpSpeed of 5 adds 7 and
        // leaves 5.
        body->addForce({0.0f, jumpSpeed - body->velocity().y, 0.0f}, ForceMode::VelocityChange);
    }
    // Cleared in the air too, so a press there does not fire on landing.
    jump_ = false;

    // Compares squares: inputs no longer than 0.1 keep the present facing.
    if (move_.sqrMagnitude() > 0.01f) {
        const float facing = std::atan2(move_.x, move_.z) * kRad2Deg;
        const float yaw = moveTowardsAngle(transform().eulerAngles().y, facing, turnSpeed * step);
        transform().setRotation(Quaternion::euler(0.0f, yaw, 0.0f));
    }
}

void ThirdPersonCharacter::onDisable() {
    move_ = {};
    jump_ = false;
}

}  // namespace engine
