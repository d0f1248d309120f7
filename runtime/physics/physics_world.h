#pragma once

#include <cstddef>
#include <memory>

#include "platform/math/vector3.h"
#include "platform/physics/physics.h"
#include "runtime/engine/engine.h"

namespace engine {

class Collider;
class RigidBody;

// The physics world of one engine: our colliders and bodies mirrored into the
// rigid-body library, stepped at the engine's fixed step. Every Engine owns one;
// colliders and bodies join the current engine's world when they are made.
//
// One step, in order (see simulate()): bring the world's structure up to date
// (colliders and bodies that came, went, changed or were switched on or off),
// push moved objects and the game's forces in, step once, write the dynamic
// bodies' poses back into their Transforms, then report contacts.
class PhysicsWorld final : public PhysicsSimulation {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of Engine::current().
    static PhysicsWorld& current();

    void add(Collider& collider);
    void add(RigidBody& body);
    // A collider or body changed in a way queries must see before the next step.
    void markDirty();
    // A body's properties changed: the next step applies them.
    void markStructureChanged();

    // Takes a kinematic body out of the simulation while its object moves on
    // without it (traffic nobody can see), or puts it back where its Transform
    // then is, as if placed there by hand: no push for the way it came. Out,
    // nothing collides with it and no query finds it. A body that touches
    // anything stays in (false), so nothing resting on it is left in the air
    // and no contact ends unreported.
    bool leaveOut(const RigidBody& body, bool out);

    void simulate(float step) override;
    void syncTransforms();

    struct QueryFilter {
        int layerMask = layers::kDefaultRaycastLayers;
        QueryTriggers triggers = QueryTriggers::Ignore;
        // Left out of the query with all its colliders (a vehicle's own wheels
        // casting past its body).
        const RigidBody* ignoreBody = nullptr;
    };
    bool raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit& hit);
    bool sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit& hit);

    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity);

    // Bodies and colliders currently in the simulation (tests and benchmarks).
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    // Dynamic bodies in the simulation that are not asleep.
    std::size_t awakeBodyCount() const;

    // Swaps the broad phase's tree for a test of every pair of objects at each
    // step: the baseline the physics benchmark measures the tree against. Only
    // while nothing has joined the simulation yet.
    void useAllPairsBroadPhase();

    struct Impl;

  private:
    void syncIfDirty();

    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool dirty_ = false;
};

}  // namespace engine
