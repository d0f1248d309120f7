// Poses and the game's forces into the simulation; poses and velocities out.
#include <algorithm>

#include "platform/engine/game_object.h"
#include "runtime/physics/bullet_math.h"
#include "runtime/physics/physics_access.h"
#include "runtime/physics/world_impl.h"

namespace engine {
namespace {

// Carries state between the game's components and the Bullet world around a simulation step. Poses
// changed by the game are found by comparing them with the pose kept in each slot, then go into
// the library's objects. Velocity edits, impulses and drag are folded into the body's velocities,
// while forces are handed over for the step to integrate. Afterwards the results go back to the
// Transform and the body, and the written pose is stored in the slot, so the next comparison finds
// a change only if something else moved the object. Bodies that are not in the world are skipped
// throughout.
bool pushed(const PhysicsAccess::PendingMotion& pending) {
    const Vector3 zero{};
    return pending.force != zero || pending.torque != zero || pending.velocityChange != zero ||
           pending.torqueImpulse != zero || pending.angularVelocityChange != zero;
}

// With drag 2 and a step of 0.02 the factor is 0.96; drag 100 would give -1, which the clamp turns
// into 0, so strong drag stops a body instead of reversing it.
float damping(float drag, float step) {
    return std::max(0.0f, 1.0f - drag * step);
}

}  // namespace

void PhysicsWorld::Impl::syncPoses(bool stepping) {
    for (auto& slot : bodies) {
        if (!slot->inWorld) continue;
        const Pose now = poseOf(slot->ref->transform());
        const bool moved = !(now == slot->pose);
        if (slot->kinematic) {
            // Only the pose: the library derives the velocity from the move.
            slot->body->setWorldTransform(bodyTransform(now, slot->centerOfMass));
        } else if (moved) {
            const btTransform placed = bodyTransform(now, slot->centerOfMass);
            slot->body->setWorldTransform(placed);
            slot->body->setInterpolationWorldTransform(placed);
            slot->body->activate(true);
        }
        // Queries between steps must find a moved body where it now is; a body
        // moved by hand was woken, and kinematic ones never sleep.
        if (moved && !stepping) world.updateSingleAabb(slot->body.get());
        slot->pose = now;
    }
    // Only triggers and static colliders own an object here; shapes that are part of a body travel
    // with its compound.
    for (auto& slot : colliders) {
        if (!slot->object) continue;
        const Transform& transform = slot->ref->transform();
        if (slot->posedBy.holds(transform)) continue;
        slot->posedBy.capture(transform);
        const Pose now = poseOf(transform);
        if (now == slot->pose) continue;
        slot->pose = now;
        slot->object->setWorldTransform(toBullet(now.position, now.rotation) * slot->offset);
        world.updateSingleAabb(slot->object.get());
    }
}

void PhysicsWorld::Impl::applyMotion(float step) {
    for (auto& slot : bodies) {
        if (!slot->inWorld) continue;
        RigidBody& body = *slot->ref;
        btRigidBody& target = *slot->body;
        const PhysicsAccess::PendingMotion pending = PhysicsAccess::takePendingMotion(body);
        const bool edited = PhysicsAccess::takeVelocityEdit(body);
        if (slot->kinematic) {
            slot->stepVelocity = fromBullet(target.getLinearVelocity());
            continue;
        }
        if (!edited && !pushed(pending) && !target.isActive()) {
            slot->stepVelocity = {};  // asleep and left alone
            continue;
        }
        if (edited) {
            target.setLinearVelocity(toBullet(body.velocity()));
            target.setAngularVelocity(toBullet(body.angularVelocity()));
        }
        if (edited || pushed(pending)) target.activate(true);
        // Changes add to an edited velocity: 3 set and 2 added gives 5. The linear factor is zero
        // on a frozen axis, so no velocity change gets through there.
        target.setLinearVelocity(target.getLinearVelocity() +
                                 toBullet(pending.velocityChange) * target.getLinearFactor());
        target.setAngularVelocity(target.getAngularVelocity() +
                                  toBullet(pending.angularVelocityChange) *
                                      target.getAngularFactor());
        target.applyTorqueImpulse(toBullet(pending.torqueImpulse));
        // Drag scales what is there after the edits and impulses but not the force below, which
        // the library turns into velocity during the step.
        target.setLinearVelocity(target.getLinearVelocity() * damping(body.drag(), step));
        target.setAngularVelocity(target.getAngularVelocity() * damping(body.angularDrag(), step));
        target.applyCentralForce(toBullet(pending.force));
        target.applyTorque(toBullet(pending.torque));
        slot->stepVelocity = fromBullet(target.getLinearVelocity());
    }
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& slot : bodies) {
        if (!slot->inWorld) continue;
        RigidBody& body = *slot->ref;
        btRigidBody& source = *slot->body;
        if (!source.isActive() && !slot->kinematic) continue;  // asleep: nothing moved
        if (!slot->kinematic) {
            const btVector3 spin = source.getAngularVelocity();
            const float limit = body.maxAngularVelocity();
            // A spin of 10 against a limit of 7 is scaled by 0.7 and keeps its axis. This comes
            // before the velocities are stored, so the game sees the limited spin.
            if (spin.length() > limit) source.setAngularVelocity(spin * (limit / spin.length()));
            const btTransform& placed = source.getWorldTransform();
            const Quaternion rotation = fromBullet(placed.getRotation());
            Transform& transform = body.transform();
            transform.setRotation(rotation);
            // The library's origin is the centre of mass: if that lies 1 above the object and an
            // upright body has it at height 5, the object goes to 4.
            transform.setPosition(fromBullet(placed.getOrigin()) - rotation * slot->centerOfMass);
            // Read back, so rounding in the Transform is not taken for a move by hand.
            slot->pose = poseOf(transform);
        }
        PhysicsAccess::storeStepVelocities(body, fromBullet(source.getLinearVelocity()),
                                           fromBullet(source.getAngularVelocity()));
    }
}

}  // namespace engine
