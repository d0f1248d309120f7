// Contact reports: which colliders touch after a step, delivered to behaviours.
#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/physics/rigid_body.h"
#include "runtime/physics/bullet_math.h"
#include "runtime/physics/world_impl.h"

namespace engine {
namespace {

// Closer than this counts as touching: resting contacts sit a hair inside.
constexpr float kTouching = 0.005f;

Vector3 velocityOf(const btCollisionObject* object) {
    if (const BodySlot* body = bodySlotOf(object)) return body->stepVelocity;
    const ColliderSlot* slot = standaloneSlotOf(object);
    return slot && slot->body ? slot->body->stepVelocity : Vector3{};
}

// The behaviours a contact of `self` reaches: on its object and, for a compound
// body, on the body's object.
std::vector<Ref<Behaviour>> findListeners(Collider& self) {
    std::vector<GameObject*> objects{&self.gameObject()};
    if (RigidBody* body = self.attachedRigidBody(); body && &body->gameObject() != objects[0]) {
        objects.push_back(&body->gameObject());
    }
    std::vector<Ref<Behaviour>> listeners;
    for (GameObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (auto* behaviour = detail::componentCast<Behaviour>(component.get())) {
                listeners.emplace_back(behaviour);
            }
        }
    }
    return listeners;
}

}  // namespace

// A collider touching something every step (a car's trigger on the ground)
// reaches the same listeners every step: they are looked up again only once the
// scene changed, which a handler may do halfway through the reports.
const std::vector<Ref<Behaviour>>& ContactListeners::of(Collider& self) {
    const std::uint64_t now = detail::sceneGeneration();
    if (now != generation_) {
        byCollider_.clear();
        generation_ = now;
    }
    auto [entry, added] = byCollider_.try_emplace(&self);
    if (added) entry->second = findListeners(self);
    return entry->second;
}

namespace {

void deliver(ContactListeners& listeners, const Ref<Collider>& self, const Ref<Collider>& other,
             const std::function<void(Behaviour&, Collider&)>& call) {
    if (!self || !other) return;
    // The list stays as it is until the next lookup, whatever a handler changes.
    for (const Ref<Behaviour>& listener : listeners.of(*self)) {
        // A handler may have destroyed either side, or the next listener.
        if (!self || !other) return;
        if (listener) call(*listener, *other);
    }
}

Collision collisionFor(const Ref<Collider>& other, Vector3 relativeVelocity,
                       const std::vector<ContactPoint>& contacts, float normalSign) {
    Collision collision;
    collision.collider = other.get();
    collision.rigidBody = other ? other->attachedRigidBody() : nullptr;
    collision.relativeVelocity = relativeVelocity;
    collision.contacts = contacts;
    for (ContactPoint& point : collision.contacts) point.normal = point.normal * normalSign;
    return collision;
}

void deliver(ContactListeners& listeners, const ContactEvent& event) {
    using Kind = ContactEvent::Kind;
    switch (event.kind) {
        case Kind::TriggerEnter:
        case Kind::TriggerStay:
        case Kind::TriggerExit: {
            const auto call = [kind = event.kind](Behaviour& listener, Collider& other) {
                if (kind == Kind::TriggerEnter) listener.onTriggerEnter(other);
                if (kind == Kind::TriggerStay) listener.onTriggerStay(other);
                if (kind == Kind::TriggerExit) listener.onTriggerExit(other);
            };
            deliver(listeners, event.a, event.b, call);
            deliver(listeners, event.b, event.a, call);
            return;
        }
        case Kind::CollisionEnter: {
            const Vector3 relative = event.velocityA - event.velocityB;
            deliver(listeners, event.a, event.b, [&](Behaviour& listener, Collider&) {
                listener.onCollisionEnter(collisionFor(event.b, relative, event.contacts, 1.0f));
            });
            deliver(listeners, event.b, event.a, [&](Behaviour& listener, Collider&) {
                listener.onCollisionEnter(collisionFor(event.a, -relative, event.contacts, -1.0f));
            });
            return;
        }
    }
}

}  // namespace

ColliderSlot* PhysicsWorld::Impl::colliderOf(const btCollisionObject* object,
                                             int childIndex) const {
    if (const BodySlot* body = bodySlotOf(object)) {
        const int count = static_cast<int>(body->children.size());
        if (childIndex < 0 && count == 1) childIndex = 0;
        return childIndex >= 0 && childIndex < count ? body->children[childIndex] : nullptr;
    }
    return standaloneSlotOf(object);
}

void PhysicsWorld::Impl::reportContacts() {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        ContactTracker::Touch touch;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouching) continue;
            const ColliderSlot* a = colliderOf(manifold->getBody0(), point.m_index0);
            const ColliderSlot* b = colliderOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || !a->ref || !b->ref) continue;
            // Parts of compounds can share a manifold: a new pair starts a new touch.
            if (touch.count > 0 && (touch.idA != a->id || touch.idB != b->id)) {
                contacts.touch(touch);
                touch.count = 0;
            }
            if (touch.count == 0) {
                touch.idA = a->id;
                touch.idB = b->id;
                touch.a = a->ref.get();
                touch.b = b->ref.get();
                touch.velocityA = velocityOf(manifold->getBody0());
                touch.velocityB = velocityOf(manifold->getBody1());
            }
            const Vector3 where = (fromBullet(point.getPositionWorldOnA()) +
                                   fromBullet(point.getPositionWorldOnB())) *
                                  0.5f;
            if (touch.count < ContactTracker::kMaxPoints) {
                touch.points[touch.count++] = {where, fromBullet(point.m_normalWorldOnB),
                                               point.getDistance()};
            }
        }
        if (touch.count > 0) contacts.touch(touch);
    }
    for (const ContactEvent& event : contacts.finishStep()) deliver(listeners, event);
}

}  // namespace engine
