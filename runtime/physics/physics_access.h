#pragma once

#include <cstdint>
#include <utility>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace engine {

// The physics world's way into the state colliders and bodies keep for it.
struct PhysicsAccess {
    using PendingMotion = RigidBody::PendingMotion;

    static std::uint64_t revision(const Collider& collider) { return collider.revision_; }
    static std::uint64_t revision(const RigidBody& body) { return body.revision_; }

    static PendingMotion takePendingMotion(RigidBody& body) {
        PendingMotion taken = body.pending_;
        body.pending_ = {};
        return taken;
    }
    // True once after the game set a velocity by hand.
    static bool takeVelocityEdit(RigidBody& body) {
        return std::exchange(body.velocityEdited_, false);
    }
    static void storeStepVelocities(RigidBody& body, Vector3 velocity, Vector3 angularVelocity) {
        body.velocity_ = velocity;
        body.angularVelocity_ = angularVelocity;
    }
};

}  // namespace engine
