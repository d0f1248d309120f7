#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent; every
// game object has exactly one. World values are derived from the parent chain
// on each call, so they are always current.
class Transform final : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::euler(degrees); }

    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    // Product of the scales down the chain; exact only without rotated, skewing parents.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 transformPoint(Vector3 localPoint) const;
    Vector3 transformDirection(Vector3 localDirection) const;  // rotation only
    Vector3 transformVector(Vector3 localVector) const;        // rotation and scale
    Vector3 inverseTransformPoint(Vector3 worldPoint) const;
    Vector3 inverseTransformDirection(Vector3 worldDirection) const;

    void translate(Vector3 worldOffset) { setPosition(position() + worldOffset); }
    // Rotates about local axes by Euler degrees.
    void rotate(Vector3 eulerDegrees);
    // Turns the forward axis toward a world point, keeping up toward worldUp.
    void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3{0, 1, 0});

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents (null: to the scene root). With worldPositionStays the world pose
    // is kept; otherwise the local values are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const;
    // A direct child by name, or null.
    Transform* find(std::string_view name) const;
    bool isChildOf(const Transform& ancestor) const;

    // Moves on whenever any transform's local scale changes: whatever is sized
    // by lossyScale() (the physics world's shapes) knows when to look again.
    static std::uint64_t scaleRevision();

  private:
    friend class GameObject;
    friend class ObjectLifetime;
    Transform() = default;

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
