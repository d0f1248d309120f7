#include "runtime/physics/physics_world.h"

#include "platform/engine/log.h"
#include "runtime/physics/physics_access.h"
#include "runtime/physics/world_impl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::current() {
    return Engine::current().physicsWorld();
}

void PhysicsWorld::markDirty() {
    dirty_ = true;
    impl_->structureChanged = true;
}

void PhysicsWorld::markStructureChanged() {
    impl_->structureChanged = true;
}

void PhysicsWorld::add(Collider& collider) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->ref = Ref<Collider>(collider);
    slot->id = impl_->nextId++;
    impl_->colliders.push_back(std::move(slot));
    markDirty();
}

void PhysicsWorld::add(RigidBody& body) {
    auto slot = std::make_unique<BodySlot>();
    slot->ref = Ref<RigidBody>(body);
    slot->address = &body;
    slot->id = impl_->nextId++;
    impl_->bodyByAddress[&body] = slot.get();
    impl_->bodies.push_back(std::move(slot));
    markDirty();
}

bool PhysicsWorld::leaveOut(const RigidBody& body, bool out) {
    BodySlot* slot = impl_->slotOf(&body);
    if (!slot) return false;
    if (slot->leftOut == out) return true;
    if (out && (!slot->kinematic || !slot->inWorld || impl_->touchesAnything(*slot))) return false;
    slot->leftOut = out;
    slot->returning = !out;
    markStructureChanged();
    return true;
}

// One physics step.
void PhysicsWorld::simulate(float step) {
    impl_->syncStructure(gravity_);  // colliders and bodies that came, went, changed or switched
    impl_->syncPoses(true);  // objects moved by hand; kinematic bodies follow their Transforms
    dirty_ = false;
    impl_->applyMotion(step);  // the game's forces, impulses, velocity edits and drag
    // One fixed step and no substeps, single-threaded: the same inputs give the same results.
    impl_->world.stepSimulation(step, 0);
    impl_->writeBack();  // dynamic bodies' poses into their Transforms, velocities into the bodies
    // Last: a handler sees every body where this step left it, and may change the world.
    impl_->reportContacts();
}

void PhysicsWorld::syncTransforms() {
    impl_->syncStructure(gravity_);
    impl_->syncPoses(false);
    dirty_ = false;
}

void PhysicsWorld::syncIfDirty() {
    if (dirty_) syncTransforms();
}

void PhysicsWorld::setGravity(Vector3 gravity) {
    gravity_ = gravity;
    impl_->invalidateProperties();
    markDirty();
}

std::size_t PhysicsWorld::bodyCount() const {
    std::size_t count = 0;
    for (const auto& slot : impl_->bodies) count += slot->inWorld ? 1 : 0;
    return count;
}

std::size_t PhysicsWorld::colliderCount() const {
    std::size_t count = 0;
    for (const auto& slot : impl_->colliders) {
        count += slot->place == ColliderSlot::Place::Out ? 0 : 1;
    }
    return count;
}

std::size_t PhysicsWorld::awakeBodyCount() const {
    std::size_t count = 0;
    for (const auto& slot : impl_->bodies) {
        count += slot->inWorld && !slot->kinematic && slot->body->isActive() ? 1 : 0;
    }
    return count;
}

void PhysicsWorld::useAllPairsBroadPhase() {
    if (impl_->world.getNumCollisionObjects() > 0) {
        log::error("PhysicsWorld: the broad phase can only change before anything joins");
        return;
    }
    constexpr int kMaxObjects = 1 << 14;
    impl_->allPairs = std::make_unique<btSimpleBroadphase>(kMaxObjects);
    impl_->allPairs->getOverlappingPairCache()->setOverlapFilterCallback(&impl_->filter);
    impl_->world.setBroadphase(impl_->allPairs.get());
}

}  // namespace engine
