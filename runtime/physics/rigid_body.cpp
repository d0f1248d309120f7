/*
 * Holds the state a script sets on a rigid body and passes it on to the simulation. Setters check
 * their input and store it; those that alter how the body is built or configured also go through
 * changed(), which raises the revision and asks the world for a new structure walk. Velocity
 * setters raise a separate flag instead. The force and torque methods leave the velocities alone:
 * they add up in pending_, sorted by whether mass or inertia still has to be applied.
 */
#include "platform/physics/rigid_body.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "runtime/physics/physics_world.h"

namespace engine {
namespace {

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A non-finite value would poison the whole simulation; refuse it at the door.
bool accept(Vector3 v, const char* what) {
    if (finite(v)) return true;
    log::error(std::string("RigidBody: ignored a non-finite ") + what);
    return false;
}

}  // namespace

// Without a running engine the body registers nowhere and is a plain holder of values, which is
// why each use of the world here asks Engine::exists() first.
RigidBody::RigidBody() {
    if (Engine::exists()) PhysicsWorld::current().add(*this);
}

RigidBody::~RigidBody() = default;

void RigidBody::changed() {
    ++revision_;
    if (Engine::exists()) PhysicsWorld::current().markStructureChanged();
}

void RigidBody::setMass(float mass) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with zero and negatives. The impulse modes below divide by mass_, so it must stay
    // above zero.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        log::error("RigidBody: mass must be a positive number; kept " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    changed();
}

void RigidBody::setVelocity(Vector3 velocity) {
    if (!accept(velocity, "velocity")) return;
    velocity_ = velocity;
    velocityEdited_ = true;
}

void RigidBody::setAngularVelocity(Vector3 angularVelocity) {
    if (!accept(angularVelocity, "angular velocity")) return;
    angularVelocity_ = angularVelocity;
    velocityEdited_ = true;
}

void RigidBody::setDrag(float drag) {
    // The order of arguments matters: a comparison with NaN is false, so max returns its first
    // argument and NaN becomes 0, just as a negative value does.
    drag_ = std::max(0.0f, drag);
}

void RigidBody::setAngularDrag(float angularDrag) {
    angularDrag_ = std::max(0.0f, angularDrag);
}

void RigidBody::setMaxAngularVelocity(float limit) {
    maxAngularVelocity_ = std::max(0.0f, limit);
}

void RigidBody::setKinematic(bool kinematic) {
    // Setting the same value again must not cost a structure walk, so only a real change goes on.
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    changed();
}

void RigidBody::setUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    changed();
}

void RigidBody::setConstraints(RigidBodyConstraints constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    changed();
}

void RigidBody::setCenterOfMass(Vector3 localPoint) {
    if (!accept(localPoint, "centre of mass")) return;
    centerOfMass_ = localPoint;
    changed();
}

Vector3 RigidBody::worldCenterOfMass() const {
    // The local point is rotated and moved but not scaled, matching bodyTransform(), which places
    // the simulated body.
    return transform().position() + transform().rotation() * centerOfMass_;
}

Vector3 RigidBody::position() const {
    return transform().position();
}

Quaternion RigidBody::rotation() const {
    return transform().rotation();
}

Vector3 RigidBody::pointVelocity(Vector3 worldPoint) const {
    // Spin adds the cross product with the arm from the centre of mass: turning at (0, 0, 2), a
    // point 3 along x from the centre gains (0, 6, 0).
    return velocity_ + cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void RigidBody::addForce(Vector3 force, ForceMode mode) {
    if (!accept(force, "force")) return;
    switch (mode) {
        case ForceMode::Force:
            pending_.force += force;
            break;
        case ForceMode::Acceleration:
            pending_.force += force * mass_;
            break;
        case ForceMode::Impulse:
            // The mass is applied at the time of the call: an impulse of 10 on a mass of 2 is
            // stored as a change of 5, and a later setMass() does not rescale it.
            pending_.velocityChange += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pending_.velocityChange += force;
            break;
    }
}

void RigidBody::addRelativeForce(Vector3 localForce, ForceMode mode) {
    addForce(transform().rotation() * localForce, mode);
}

void RigidBody::addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!accept(force, "force") || !accept(worldPoint, "force position")) return;
    // Torque is taken about the centre of mass, so a force whose line runs through it adds none.
    const Vector3 arm = worldPoint - worldCenterOfMass();
    switch (mode) {
        case ForceMode::Force:
            pending_.force += force;
            pending_.torque += cross(arm, force);
            break;
        case ForceMode::Acceleration:
            pending_.force += force * mass_;
            pending_.torque += cross(arm, force * mass_);
            break;
        case ForceMode::Impulse:
            pending_.velocityChange += force / mass_;
            pending_.torqueImpulse += cross(arm, force);
            break;
        case ForceMode::VelocityChange:
            pending_.velocityChange += force;
            // The turning part is stored as an impulse, so a velocity change is first multiplied
            // by the mass: with arm (1, 0, 0), change (0, 3, 0) and mass 2 it adds (0, 0, 6).
            pending_.torqueImpulse += cross(arm, force * mass_);
            break;
    }
}

void RigidBody::addTorque(Vector3 torque, ForceMode mode) {
    if (!accept(torque, "torque")) return;
    // The fallback step lets this work without an engine; an acceleration of 10 then adds 0.2 to
    // the angular velocity change.
    const float step = Engine::exists() ? Time::fixedDeltaTime() : 0.02f;
    switch (mode) {
        case ForceMode::Force:
            pending_.torque += torque;
            break;
        // Angular accelerations act over one step, as an engine would integrate them.
        case ForceMode::Acceleration:
            pending_.angularVelocityChange += torque * step;
            break;
        case ForceMode::Impulse:
            pending_.torqueImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            pending_.angularVelocityChange += torque;
            break;
    }
}

}  // namespace engine
