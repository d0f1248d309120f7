// Who is in the simulation, and with which shape.
#include <algorithm>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "runtime/physics/bullet_math.h"
#include "runtime/physics/physics_access.h"
#include "runtime/physics/shapes.h"
#include "runtime/physics/world_impl.h"

namespace engine {
namespace {

// The collider object's pose in the body object's space, from the local values
// down the chain, so a body in motion does not look like a moved collider.
Pose relativePose(const Transform& from, const Transform& ancestor) {
    // Climbing from the collider, each parent's scale, rotation and offset is applied to the pose
    // so far: local x 1 under a parent at x 2 with scale 3 gives 5. A collider on the body's own
    // object skips the loop and gets the identity pose.
    Pose pose;
    for (const Transform* at = &from; at && at != &ancestor; at = at->parent()) {
        pose.position =
            at->localPosition() + at->localRotation() * scale(at->localScale(), pose.position);
        pose.rotation = at->localRotation() * pose.rotation;
    }
    // The body's own scale goes in last, because Bullet bodies carry no scale: a position of 1
    // under a body scaled by 2 becomes 2.
    pose.position = scale(ancestor.lossyScale(), pose.position);
    return pose;
}

Pose localPoseOf(const Transform& transform) {
    return {transform.localPosition(), transform.localRotation()};
}

// A frozen axis gets 0 and a free one 1, so freezing y alone gives (1, 0, 1).
btVector3 axisFactors(RigidBodyConstraints set, RigidBodyConstraints x, RigidBodyConstraints y,
                      RigidBodyConstraints z) {
    return btVector3(hasConstraint(set, x) ? 0.0f : 1.0f, hasConstraint(set, y) ? 0.0f : 1.0f,
                     hasConstraint(set, z) ? 0.0f : 1.0f);
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    // With this callback set, the pair cache asks the filter and ignores Bullet's collision groups
    // and masks.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Scenery stays put unless we move it, and then we refresh its bounds ourselves.
    world.setForceUpdateAllAabbs(false);
}

// The world holds plain pointers to objects the slots own, so they are taken out while those
// objects still exist.
PhysicsWorld::Impl::~Impl() {
    for (auto& slot : bodies) removeFromWorld(*slot);
    for (auto& slot : colliders) {
        if (slot->object) world.removeCollisionObject(slot->object.get());
    }
}

BodySlot* PhysicsWorld::Impl::slotOf(const RigidBody* body) const {
    const auto found = bodyByAddress.find(body);
    return found == bodyByAddress.end() ? nullptr : found->second;
}

void PhysicsWorld::Impl::syncStructure(Vector3 gravity) {
    if (structureMayHaveChanged()) walkStructure(gravity);
}

bool PhysicsWorld::Impl::structureMayHaveChanged() {
    // These markers must be compared before the loop below, which follows slot->ref and slot->body
    // without null checks.
    if (structureChanged || detail::sceneGeneration() != walkedGeneration ||
        Transform::scaleRevision() != walkedScaleRevision) {
        return true;
    }
    // Nothing was destroyed since the walk, so every slot here is still alive.
    return std::any_of(looseChildren.begin(), looseChildren.end(), [](const ColliderSlot* slot) {
        const Transform& own = slot->ref->transform();
        const Transform& body = slot->body->ref->transform();
        // Right below the body, with scales unchanged, the local pose decides.
        if (own.parent() == &body) return !(localPoseOf(own) == slot->localPose);
        return !(relativePose(own, body) == slot->childPose);
    });
}

// Placing the colliders decides which body each belongs to and may mark that body for a rebuild,
// which syncBody then carries out, so bodies come last. The markers are stored first, so a change
// signalled during the walk leads to another one.
void PhysicsWorld::Impl::walkStructure(Vector3 gravity) {
    structureChanged = false;
    walkedGeneration = detail::sceneGeneration();
    walkedScaleRevision = Transform::scaleRevision();
    // The destroyed leave first, so nothing below meets a dead component.
    std::erase_if(bodies, [&](const std::unique_ptr<BodySlot>& slot) {
        if (slot->ref) return false;
        // This runs while erase_if is still shifting entries, so dropBody must not loop over
        // bodies; waking the others waits for the end of the walk.
        dropBody(*slot);
        return true;
    });
    // Colliders come after bodies because leavePlace follows slot.body; dropBody has by now
    // cleared that pointer wherever the body went.
    std::erase_if(colliders, [&](const std::unique_ptr<ColliderSlot>& slot) {
        if (slot->ref) return false;
        dropCollider(*slot);
        return true;
    });
    for (auto& slot : colliders) placeCollider(*slot);
    for (auto& slot : bodies) slot->wanted.clear();
    looseChildren.clear();
    for (auto& slot : colliders) {
        if (slot->place != ColliderSlot::Place::Child) continue;
        // The order of colliders becomes the order of shapes in the compound, and casts rely on
        // child i matching shape i.
        slot->body->wanted.push_back(slot.get());
        if (&slot->ref->gameObject() == &slot->body->ref->gameObject()) continue;
        slot->localPose = localPoseOf(slot->ref->transform());
        looseChildren.push_back(slot.get());
    }
    for (auto& slot : bodies) syncBody(*slot, slot->wanted, gravity);
    // What rested on something that went must not hang in the air asleep.
    if (std::exchange(somethingLeft, false)) wakeAll();
}

// The collider's body; when last time's sits on the collider's own object it is
// still the nearest, which spares the walk up the parents for most colliders.
BodySlot* PhysicsWorld::Impl::attachedBody(const ColliderSlot& slot) const {
    const Collider& collider = *slot.ref;
    if (slot.body && slot.body->ref && &slot.body->ref->gameObject() == &collider.gameObject()) {
        return slot.body;
    }
    const RigidBody* owner = collider.attachedRigidBody();
    return owner ? slotOf(owner) : nullptr;
}

void PhysicsWorld::Impl::placeCollider(ColliderSlot& slot) {
    using Place = ColliderSlot::Place;
    Collider& collider = *slot.ref;
    const bool live = collider.enabled() && collider.gameObject().activeInHierarchy();
    BodySlot* body = live ? attachedBody(slot) : nullptr;
    // The first match decides. A trigger under a body becomes Trigger, not Child, and keeps
    // slot.body, so it stays out of the compound yet is still known to belong to that body.
    const Place place = !live                  ? Place::Out
                        : collider.isTrigger() ? Place::Trigger
                        : body                 ? Place::Child
                                               : Place::Static;
    const Vector3 scale = live ? collider.transform().lossyScale() : slot.builtScale;
    const bool moved = place != slot.place || body != slot.body;
    const bool reshaped =
        place != Place::Out &&
        (PhysicsAccess::revision(collider) != slot.builtRevision || scale != slot.builtScale);
    if (moved || reshaped) {
        // leavePlace resets place and body, so the new values are set after it, and enterPlace
        // reads them.
        leavePlace(slot);
        slot.place = place;
        slot.body = body;
        if (place != Place::Out) enterPlace(slot);
    }
    if (slot.place == Place::Child) {
        const Pose pose = relativePose(collider.transform(), slot.body->ref->transform());
        if (!(pose == slot.childPose)) {
            slot.childPose = pose;
            slot.body->needsRebuild = true;
        }
    }
}

// Leaves the slot Out, without shape or body. The object leaves the world before it is freed, and
// the shape goes last because the object or the compound pointed at it.
void PhysicsWorld::Impl::leavePlace(ColliderSlot& slot) {
    if (slot.object) {
        world.removeCollisionObject(slot.object.get());
        slot.object.reset();
        somethingLeft = true;
    }
    if (slot.place == ColliderSlot::Place::Child && slot.body) {
        // The compound still points at this shape: out of the world until rebuilt.
        removeFromWorld(*slot.body);
        slot.body->needsRebuild = true;
    }
    slot.shape.reset();
    slot.place = ColliderSlot::Place::Out;
    slot.body = nullptr;
}

// Expects place and body to be set already. A child gets just its shape and relative pose; a
// trigger or static collider also gets its own collision object. Revision and scale are noted so
// that placeCollider can tell when the shape is out of date.
void PhysicsWorld::Impl::enterPlace(ColliderSlot& slot) {
    const Collider& collider = *slot.ref;
    slot.builtRevision = PhysicsAccess::revision(collider);
    slot.builtScale = collider.transform().lossyScale();
    slot.shape = buildShape(collider.shape(), slot.builtScale, slot.offset);
    if (slot.place == ColliderSlot::Place::Child) {
        slot.body->needsRebuild = true;
        slot.childPose = relativePose(collider.transform(), slot.body->ref->transform());
        return;
    }
    slot.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *slot.object;
    object.setCollisionShape(slot.shape.get());
    object.setUserIndex(static_cast<int>(ProxyKind::Standalone));
    // Casts and the pair filter get from the library's object back to the slot through this
    // pointer, so the slot must stay at one address; the user index says which type it points to.
    object.setUserPointer(&slot);
    object.setFriction(collider.material().friction);
    object.setRestitution(collider.material().bounciness);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (slot.place == ColliderSlot::Place::Trigger) {
        flags = btCollisionObject::CF_NO_CONTACT_RESPONSE |
                (slot.body ? btCollisionObject::CF_KINEMATIC_OBJECT
                           : btCollisionObject::CF_STATIC_OBJECT);
    }
    object.setCollisionFlags(flags);
    slot.pose = poseOf(collider.transform());
    // Pose and flags are set before the object is added, since the library takes its first bounds
    // from the transform.
    object.setWorldTransform(toBullet(slot.pose.position, slot.pose.rotation) * slot.offset);
    world.addCollisionObject(&object);
    // Whatever moves with a body is checked every step; scenery only when it moves.
    object.forceActivationState(slot.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// The steps depend on each other: a rebuild marks the properties stale, so they are applied after
// it, and joining the world comes last. A body that is left out or inactive returns early and
// keeps its needsRebuild mark for later.
void PhysicsWorld::Impl::syncBody(BodySlot& slot, const std::vector<ColliderSlot*>& children,
                                  Vector3 gravity) {
    const RigidBody& body = *slot.ref;
    if (slot.leftOut && !body.isKinematic()) {
        // Made dynamic while left out: the physics has to carry it from here.
        slot.leftOut = false;
        slot.returning = true;
    }
    if (slot.leftOut) {
        // Out of the way of nothing (see leaveOut), so nothing needs waking.
        if (slot.inWorld) world.removeRigidBody(slot.body.get());
        slot.inWorld = false;
        return;
    }
    if (!body.gameObject().activeInHierarchy()) {
        removeFromWorld(slot);
        return;
    }
    if (children != slot.children) slot.needsRebuild = true;
    const bool propertiesChanged = PhysicsAccess::revision(body) != slot.appliedRevision;
    // The compound is laid out around the centre of mass, so a new centre needs new child
    // transforms. A kinematic switch needs the body to leave the world and join again, which a
    // rebuild brings about.
    if (propertiesChanged &&
        (body.isKinematic() != slot.kinematic || body.centerOfMass() != slot.centerOfMass)) {
        slot.needsRebuild = true;
    }
    if (slot.needsRebuild) rebuildBody(slot, children);
    // Before joining: whether the library sees the body as static is fixed when it is added.
    applyBodyProperties(slot, gravity);
    addToWorld(slot);
}

void PhysicsWorld::Impl::rebuildBody(BodySlot& slot, const std::vector<ColliderSlot*>& children) {
    removeFromWorld(slot);
    const RigidBody& body = *slot.ref;
    slot.children = children;
    slot.centerOfMass = body.centerOfMass();
    std::unique_ptr<btCollisionShape> shape;
    if (children.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
        // Bullet keeps a body's origin at its centre of mass, so shapes shift the other way: a
        // centre at height 1 and a child at height 3 put the shape at 2.
        const btTransform toCenter(btQuaternion::getIdentity(), toBullet(-slot.centerOfMass));
        for (ColliderSlot* child : children) {
            const btTransform pose = toBullet(child->childPose.position, child->childPose.rotation);
            compound->addChildShape(toCenter * pose * child->offset, child->shape.get());
        }
        shape = std::move(compound);
    }
    if (!slot.body) {
        btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, shape.get());
        slot.body = std::make_unique<btRigidBody>(info);
        slot.body->setUserIndex(static_cast<int>(ProxyKind::Body));
        slot.body->setUserPointer(&slot);
    }
    // The new shape is set before the assignment below frees the old one, so the body is not left
    // pointing at a freed compound.
    slot.body->setCollisionShape(shape.get());
    slot.shape = std::move(shape);
    slot.pose = poseOf(body.transform());
    const btTransform placed = bodyTransform(slot.pose, slot.centerOfMass);
    slot.body->setWorldTransform(placed);
    slot.body->setInterpolationWorldTransform(placed);
    slot.body->setLinearVelocity(toBullet(body.velocity()));
    slot.body->setAngularVelocity(toBullet(body.angularVelocity()));
    // Inertia and contact flags depend on the new shape, so the properties must be applied again
    // even if the body's revision has not changed.
    slot.appliedRevision = kStaleRevision;
    slot.needsRebuild = false;
}

void PhysicsWorld::Impl::applyBodyProperties(BodySlot& slot, Vector3 gravity) {
    const RigidBody& body = *slot.ref;
    if (PhysicsAccess::revision(body) == slot.appliedRevision) return;
    btRigidBody& target = *slot.body;
    slot.kinematic = body.isKinematic();
    if (slot.kinematic) {
        // Mass 0 makes the library set its static flag, which is why the flags are worked out
        // further down, after this call.
        target.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        const auto* compound = dynamic_cast<const btCompoundShape*>(slot.shape.get());
        if (compound && compound->getNumChildShapes() == 1 &&
            compound->getChildTransform(0).getOrigin().fuzzyZero()) {
            // One centred shape: its own inertia beats the compound's box estimate.
            compound->getChildShape(0)->calculateLocalInertia(body.mass(), inertia);
        } else {
            slot.shape->calculateLocalInertia(body.mass(), inertia);
        }
        target.setMassProps(body.mass(), inertia);
    }
    int flags = target.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (slot.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (slot.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    target.setCollisionFlags(flags);
    target.updateInertiaTensor();
    // Without this flag the library would replace the gravity set next with the world's own when
    // the body is added. setGravity also multiplies by the mass, so it has to follow setMassProps.
    target.setFlags(BT_DISABLE_WORLD_GRAVITY);
    target.setGravity(body.useGravity() && !slot.kinematic ? toBullet(gravity)
                                                           : btVector3(0, 0, 0));
    const RigidBodyConstraints constraints = body.constraints();
    target.setLinearFactor(axisFactors(constraints, RigidBodyConstraints::FreezePositionX,
                                       RigidBodyConstraints::FreezePositionY,
                                       RigidBodyConstraints::FreezePositionZ));
    target.setAngularFactor(axisFactors(constraints, RigidBodyConstraints::FreezeRotationX,
                                        RigidBodyConstraints::FreezeRotationY,
                                        RigidBodyConstraints::FreezeRotationZ));
    // Our drag is applied by hand, the way the game expects it.
    target.setDamping(0.0f, 0.0f);
    if (slot.inWorld && !slot.kinematic) target.activate(true);
    if (!slot.children.empty()) {
        // Bullet keeps friction and restitution per body here, so the first child's material
        // speaks for the whole compound.
        const PhysicsMaterial& material = slot.children.front()->ref->material();
        target.setFriction(material.friction);
        target.setRestitution(material.bounciness);
    }
    slot.appliedRevision = PhysicsAccess::revision(body);
}

// Makes applyBodyProperties run in full at each body's next sync. Gravity arrives there as an
// argument, so a new value reaches an otherwise unchanged body this way. Marking the bodies does
// not by itself cause a walk.
void PhysicsWorld::Impl::invalidateProperties() {
    for (auto& slot : bodies) slot->appliedRevision = kStaleRevision;
}

void PhysicsWorld::Impl::addToWorld(BodySlot& slot) {
    if (slot.inWorld) return;
    // syncPoses skips bodies outside the world, so after a body was left out its stored pose may
    // be old and is read afresh.
    if (std::exchange(slot.returning, false) && !slot.needsRebuild) {
        slot.pose = poseOf(slot.ref->transform());
        const btTransform placed = bodyTransform(slot.pose, slot.centerOfMass);
        slot.body->setWorldTransform(placed);
        slot.body->setInterpolationWorldTransform(placed);
    }
    world.addRigidBody(slot.body.get());
    // A dynamic body at rest falls asleep and costs nothing until touched, pushed
    // or moved; its contacts stand as they were. Kinematic bodies push others
    // about, so they never sleep.
    slot.body->forceActivationState(slot.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    slot.body->setDeactivationTime(0.0f);
    slot.inWorld = true;
}

// A manifold can exist while two objects are merely close, so it counts only if it holds contact
// points. The search covers the whole world's manifolds, not just this body's.
bool PhysicsWorld::Impl::touchesAnything(const BodySlot& slot) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const bool ours =
            manifold->getBody0() == slot.body.get() || manifold->getBody1() == slot.body.get();
        if (ours && manifold->getNumContacts() > 0) return true;
    }
    return false;
}

// Does nothing for a body already out, so somethingLeft is raised here only by a real departure;
// the waking itself is left to the end of walkStructure.
void PhysicsWorld::Impl::removeFromWorld(BodySlot& slot) {
    if (!slot.inWorld) return;
    world.removeRigidBody(slot.body.get());
    slot.inWorld = false;
    somethingLeft = true;
}

void PhysicsWorld::Impl::wakeAll() {
    for (auto& slot : bodies) {
        if (slot->inWorld && !slot->kinematic) slot->body->activate(true);
    }
}

// Colliders are detached before the slot dies, and those still alive are placed again later in the
// same walk. The component is already gone, so the map is searched by the stored address.
void PhysicsWorld::Impl::dropBody(BodySlot& slot) {
    removeFromWorld(slot);
    for (auto& collider : colliders) {
        if (collider->body == &slot) leavePlace(*collider);
    }
    const auto found = bodyByAddress.find(slot.address);
    // A new body may have been given the same address and an entry of its own, which must stay.
    if (found != bodyByAddress.end() && found->second == &slot) bodyByAddress.erase(found);
}

void PhysicsWorld::Impl::dropCollider(ColliderSlot& slot) {
    leavePlace(slot);
}

BodySlot* bodySlotOf(const btCollisionObject* object) {
    if (object->getUserIndex() != static_cast<int>(ProxyKind::Body)) return nullptr;
    return static_cast<BodySlot*>(object->getUserPointer());
}

ColliderSlot* standaloneSlotOf(const btCollisionObject* object) {
    if (object->getUserIndex() != static_cast<int>(ProxyKind::Standalone)) return nullptr;
    return static_cast<ColliderSlot*>(object->getUserPointer());
}

namespace {

struct Side {
    const BodySlot* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

Side sideOf(const btCollisionObject* object) {
    if (const BodySlot* body = bodySlotOf(object)) {
        // A body without shapes does not count as dynamic, as it has nothing to collide with.
        return {body, false, !body->kinematic && !body->children.empty()};
    }
    const ColliderSlot* slot = standaloneSlotOf(object);
    if (!slot) return {};
    return {slot->body, slot->place == ColliderSlot::Place::Trigger, false};
}

}  // namespace

void KinematicPrediction::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                  const btVector3& aabbMax, btDispatcher* dispatcher) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The library stretches a moved proxy's bounds ahead of its motion by this factor. The member
    // is shared by all proxies, so it is set anew on each call: 1 for kinematic objects, 0 for the
    // rest.
    m_prediction = object->isKinematicObject() ? 1.0f : 0.0f;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

// Scenery against scenery and a trigger against its own body are dropped first. A trigger then
// pairs with whatever else is left, while solid pairs need a dynamic side, so two kinematic
// bodies, or a kinematic one and a wall, make no pair.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Side first = sideOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Side second = sideOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!first.body && !second.body) return false;
    if (first.body == second.body) return false;
    if (first.trigger || second.trigger) return true;
    return first.dynamic || second.dynamic;
}

}  // namespace engine
