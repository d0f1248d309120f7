/*
 * Position, rotation and scale are stored relative to the parent, and world values are worked out
 * on each call by walking up the parent chain, with nothing cached. World setters convert back
 * into the parent's space before storing. Relinking goes through ObjectLifetime::reparent, after
 * which setParent restores the world pose if asked.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"
#include "runtime/engine/object_lifetime.h"

namespace engine {
namespace {

std::uint64_t scaleChanges = 0;

}  // namespace

// The counter is shared by all transforms, so it tells a reader that some scale changed but not
// which; setting an equal value leaves it alone.
void Transform::setLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    ++scaleChanges;
}

std::uint64_t Transform::scaleRevision() {
    return scaleChanges;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_)
                   : localPosition_;
}

void Transform::setPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion rotation) {
    // Solves parent * local = world for local, then brings the result back to unit length.
    localRotation_ = parent_ ? (parent_->rotation().inverse() * rotation).normalized() : rotation;
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// parent it only approximates the true world scale.
Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* at = parent_; at; at = at->parent_) {
        scale = Vector3{scale.x * at->localScale_.x, scale.y * at->localScale_.y,
                        scale.z * at->localScale_.z};
    }
    return scale;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3{0, 0, 1};
}
Vector3 Transform::right() const {
    return rotation() * Vector3{1, 0, 0};
}
Vector3 Transform::up() const {
    return rotation() * Vector3{0, 1, 0};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    // With the parent on the left, a point goes through the local matrix first and then up the
    // chain.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::transformPoint(Vector3 localPoint) const {
    return localToWorldMatrix().multiplyPoint3x4(localPoint);
}

// Uses rotation only, so unlike transformVector it leaves the length free of scale.
Vector3 Transform::transformDirection(Vector3 localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::transformVector(Vector3 localVector) const {
    return localToWorldMatrix().multiplyVector(localVector);
}

Vector3 Transform::inverseTransformPoint(Vector3 worldPoint) const {
    return worldToLocalMatrix().multiplyPoint3x4(worldPoint);
}

Vector3 Transform::inverseTransformDirection(Vector3 worldDirection) const {
    return rotation().inverse() * worldDirection;
}

void Transform::rotate(Vector3 eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes, not the parent's.
    localRotation_ = (localRotation_ * Quaternion::euler(eulerDegrees)).normalized();
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Read before relinking, because all three are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    ObjectLifetime::reparent(*this, parent);
    // If reparent did not take the new parent, there is nothing to restore.
    if (parent_ != parent || !worldPositionStays) return;
    setPosition(worldPosition);
    setRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    // World 6 under parent scale 2 gives local 3; a parent scale of 0 cannot be divided out, so
    // the world value is stored as it is.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    setLocalScale(Vector3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                          divide(worldScale.z, parentScale.z)});
}

Transform* Transform::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

Transform* Transform::find(std::string_view name) const {
    // A path of child names separated by '/' walks down several levels.
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A dead end below one child moves on to the next sibling of the same name, so "a/b" tries
        // b under each a in turn.
        if (Transform* below = child->find(name.substr(slash + 1))) return below;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
