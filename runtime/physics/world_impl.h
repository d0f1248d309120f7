#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "runtime/physics/bullet_math.h"
#include "runtime/physics/contact_tracker.h"
#include "runtime/physics/physics_world.h"

namespace engine {

struct BodySlot;

// The local values of a transform and of each of its ancestors. While they all
// hold, so does its world pose, and comparing them costs less than working
// that pose out again down the chain of parents.
class TransformChain {
  public:
    bool holds(const Transform& transform) const {
        std::size_t i = 0;
        for (const Transform* at = &transform; at; at = at->parent(), ++i) {
            if (i == links_.size() || !links_[i].matches(*at)) return false;
        }
        return i == links_.size();
    }
    void capture(const Transform& transform) {
        links_.clear();
        for (const Transform* at = &transform; at; at = at->parent()) {
            links_.push_back({at->localPosition(), at->localRotation(), at->localScale()});
        }
    }

  private:
    struct Link {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool matches(const Transform& at) const {
            const Quaternion r = at.localRotation();
            return at.localPosition() == position && r.x == rotation.x && r.y == rotation.y &&
                   r.z == rotation.z && r.w == rotation.w && at.localScale() == scale;
        }
    };
    std::vector<Link> links_;
};

// No body ever reaches this revision: properties marked so are applied again.
inline constexpr std::uint64_t kStaleRevision = ~std::uint64_t{0};

// A pose as our Transforms hold it.
struct Pose {
    Vector3 position{};
    Quaternion rotation = Quaternion::identity();
    friend bool operator==(const Pose& a, const Pose& b) {
        return a.position == b.position && a.rotation.x == b.rotation.x &&
               a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
               a.rotation.w == b.rotation.w;
    }
};

inline Pose poseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

// Where the library keeps a body: at its centre of mass.
inline btTransform bodyTransform(const Pose& pose, Vector3 centerOfMass) {
    return toBullet(pose.position + pose.rotation * centerOfMass, pose.rotation);
}

// What a library collision object stands for (its user index).
enum class ProxyKind : int { Body = 1, Standalone = 2 };

// One registered collider and where it sits in the simulation.
struct ColliderSlot {
    enum class Place { Out, Static, Trigger, Child };

    Ref<Collider> ref;
    std::uint64_t id = 0;  // registration order: the tie-break for every ordering
    Place place = Place::Out;
    // Child: the compound it belongs to. Trigger: the body it moves with, if any.
    BodySlot* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // Static and Trigger only
    std::uint64_t builtRevision = 0;
    Vector3 builtScale{};
    Pose pose;               // Static and Trigger: the object pose last given to the library
    TransformChain posedBy;  // ... and the local values it came from
    btTransform offset;      // the shape's centre within its object, scale applied
    Pose childPose;          // Child: pose relative to the body's object
    Pose localPose;          // Child right below the body's object: its local pose then
};

// One registered rigid body.
struct BodySlot {
    Ref<RigidBody> ref;
    const RigidBody* address = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // compound, or empty without colliders
    std::vector<ColliderSlot*> children;      // solid colliders, in compound order
    std::vector<ColliderSlot*> wanted;        // the same, as this sync finds them
    bool inWorld = false;
    bool leftOut = false;    // kept out of the simulation by leaveOut()
    bool returning = false;  // back from being left out: placed anew when it joins
    bool needsRebuild = true;
    std::uint64_t appliedRevision = kStaleRevision;
    // Properties as last given to the library.
    bool kinematic = false;
    Vector3 centerOfMass{};
    Pose pose;  // the object's pose as the world last wrote or read it
    Vector3 stepVelocity{};
};

// Lets through only pairs that can matter: not two parts of one body, not two
// pieces of scenery, and between solids only when one of them is dynamic.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// The library's tree broad phase, with the bounds of kinematic objects stretched
// ahead of their motion (by half their size), so traffic moving along is not
// taken out of the tree and put back at every step. Dynamic bodies keep tight
// bounds: looser ones change which pairs exist and the order the solver meets
// them in, and with it the bits of every result.
struct KinematicPrediction final : btDbvtBroadphase {
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
};

// The behaviours that hear a collider's contacts, remembered while the scene
// stays as it was (world_contacts.cpp).
class ContactListeners {
  public:
    const std::vector<Ref<Behaviour>>& of(Collider& self);

  private:
    std::uint64_t generation_ = 0;
    std::unordered_map<const Collider*, std::vector<Ref<Behaviour>>> byCollider_;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // The library's pools of contact manifolds and pair algorithms, which it
    // fills in at once: its default of 4096 each touches 4 MB, a millisecond of
    // page faults for every world. Scenes of ours hold tens of contacts; beyond
    // the pools the library takes memory from the heap.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    // Structure: who is in the simulation, with which shape (world_structure.cpp).
    // The walk over every collider and body runs only when something it looks
    // at may have changed.
    void syncStructure(Vector3 gravity);
    bool structureMayHaveChanged();
    void walkStructure(Vector3 gravity);
    void placeCollider(ColliderSlot& slot);
    BodySlot* attachedBody(const ColliderSlot& slot) const;
    void leavePlace(ColliderSlot& slot);
    void enterPlace(ColliderSlot& slot);
    void syncBody(BodySlot& slot, const std::vector<ColliderSlot*>& children, Vector3 gravity);
    void rebuildBody(BodySlot& slot, const std::vector<ColliderSlot*>& children);
    void applyBodyProperties(BodySlot& slot, Vector3 gravity);
    // Every body takes its properties again at the next sync (the gravity changed).
    void invalidateProperties();
    void addToWorld(BodySlot& slot);
    bool touchesAnything(const BodySlot& slot);
    void wakeAll();
    void removeFromWorld(BodySlot& slot);
    void dropBody(BodySlot& slot);
    void dropCollider(ColliderSlot& slot);
    BodySlot* slotOf(const RigidBody* body) const;

    // Motion: poses and forces in, poses and velocities out (world_motion.cpp).
    // stepping: a library step follows at once, which brings the bounds of every
    // awake object up to date itself.
    void syncPoses(bool stepping);
    void applyMotion(float step);
    void writeBack();

    // Contacts (world_contacts.cpp).
    ColliderSlot* colliderOf(const btCollisionObject* object, int childIndex) const;
    void reportContacts();

    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    KinematicPrediction broadphase;
    std::unique_ptr<btSimpleBroadphase> allPairs;  // replaces the tree when asked for
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::unordered_map<const RigidBody*, BodySlot*> bodyByAddress;
    std::uint64_t nextId = 1;
    bool somethingLeft = false;  // a body or collider left the simulation in this sync
    // What the last walk saw: a change to any of it calls for the next walk.
    // Objects, components, activation and parents move the scene generation,
    // scales the transforms' scale revision, and collider and body settings
    // raise structureChanged; only colliders on objects below their body's can
    // move within it unseen, so those are compared at every sync.
    bool structureChanged = true;
    std::uint64_t walkedGeneration = 0;
    std::uint64_t walkedScaleRevision = 0;
    std::vector<ColliderSlot*> looseChildren;
    ContactTracker contacts;
    ContactListeners listeners;
};

BodySlot* bodySlotOf(const btCollisionObject* object);
ColliderSlot* standaloneSlotOf(const btCollisionObject* object);

}  // namespace engine
