#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_material.h"

namespace engine {

class RigidBody;

// The plain description of a collider's volume, in its object's local space
// (before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center{};
    Vector3 size{1, 1, 1};  // box: full extents
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule: end to end, along the local y axis
};

// A volume in the physics world. A collider takes part only while it is enabled
// and its object is active in the hierarchy; it belongs to the nearest rigid
// body up its parent chain (then it moves with that body and adds to its shape),
// or, without one, it is static scenery.
//
// A trigger reports contacts (enter, stay, exit) but takes no collision
// response. Solid colliders report collision enter. Contacts reach every
// behaviour on the collider's object and, when the body sits on another object
// (a compound body), on the body's object too; see physics.h for the timing.
//
// Queries and contacts filter on the layer of the collider's object.
class Collider : public Component {
  public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(PhysicsMaterial material);

    // The rigid body this collider moves with, or null for static scenery.
    RigidBody* attachedRigidBody() const;

    virtual ColliderShape shape() const = 0;

  protected:
    Collider();
    // Every change the physics world has to rebuild for goes through here.
    void changed();

  private:
    friend struct PhysicsAccess;

    bool enabled_ = true;
    bool trigger_ = false;
    PhysicsMaterial material_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
