/*
 * Holds the state of colliders and their box, sphere and capsule forms. A collider registers with
 * the current physics world when built, and effective setter calls end in changed(), which raises
 * the revision and marks the world dirty. The world then picks the change up at its next sync,
 * with shape() describing the geometry in one common form.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "runtime/physics/physics_world.h"

namespace engine {
namespace {

float positive(float value) {
    // std::max alone would let infinity through; here -2, NaN and infinity all become 0.
    return std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}
Vector3 positive(Vector3 v) {
    return {positive(v.x), positive(v.y), positive(v.z)};
}

}  // namespace

Collider::Collider() {
    // The derived collider is not built yet, but add() only records a reference and an id. Without
    // an engine the collider joins no world.
    if (Engine::exists()) PhysicsWorld::current().add(*this);
}

Collider::~Collider() = default;

void Collider::changed() {
    ++revision_;
    if (Engine::exists()) PhysicsWorld::current().markDirty();
}

void Collider::setEnabled(bool enabled) {
    // Setting the same value again must not raise the revision and cause a needless resync.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    changed();
}

void Collider::setMaterial(PhysicsMaterial material) {
    material_ = std::move(material);
    changed();
}

RigidBody* Collider::attachedRigidBody() const {
    // Looked up on each call rather than cached, so the answer follows changes of parent.
    return getComponentInParent<RigidBody>();
}

void BoxCollider::setSize(Vector3 size) {
    size_ = positive(size);
    changed();
}

void BoxCollider::setCenter(Vector3 center) {
    center_ = center;
    changed();
}

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShape::Kind::Box, .center = center_, .size = size_};
}

void SphereCollider::setRadius(float radius) {
    radius_ = positive(radius);
    changed();
}

void SphereCollider::setCenter(Vector3 center) {
    center_ = center;
    changed();
}

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .center = center_, .radius = radius_};
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = positive(radius);
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height_ = positive(height);
    changed();
}

void CapsuleCollider::setCenter(Vector3 center) {
    center_ = center;
    changed();
}

ColliderShape CapsuleCollider::shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = center_,
            .radius = radius_,
            .height = height_};
}

}  // namespace engine
