/*
 * Passes the static physics calls on to the current engine's world, so a current engine is needed.
 * The hit and collision helpers work from the colliders and bodies recorded in them to find the
 * object concerned.
 */
#include "platform/physics/physics.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "runtime/physics/physics_world.h"

namespace engine {

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::current().raycast(origin, direction, maxDistance,
                                           {.layerMask = layerMask, .triggers = triggers}, hit);
}

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    RaycastHit hit;
    // The hit is needed only to reach the full overload and is dropped, leaving the yes or no.
    return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::current().sphereCast(origin, radius, direction, maxDistance,
                                              {.layerMask = layerMask, .triggers = triggers}, hit);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::current().gravity();
}

void Physics::setGravity(Vector3 gravity) {
    PhysicsWorld::current().setGravity(gravity);
}

void Physics::syncTransforms() {
    // Brings moved objects and changed colliders into the world without advancing the simulation.
    PhysicsWorld::current().syncTransforms();
}

RigidBody* RaycastHit::rigidBody() const {
    // Null both when nothing was hit and when the collider has no body on its object or above it.
    return collider ? collider->attachedRigidBody() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

GameObject& Collision::gameObject() const {
    // The body's object wins over the collider's, so a part hit under a larger body reports the
    // whole. Without a body the collider must be set. transform(), tag() and compareTag() follow
    // the same choice.
    return rigidBody ? rigidBody->gameObject() : collider->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

const std::string& Collision::tag() const {
    return gameObject().tag();
}

bool Collision::compareTag(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

}  // namespace engine
