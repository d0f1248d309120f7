// Ray and sphere casts against the world.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "platform/engine/game_object.h"
#include "runtime/physics/bullet_math.h"
#include "runtime/physics/world_impl.h"

namespace engine {
namespace {

// Which collision objects and colliders a query may report.
struct Admission {
    const PhysicsWorld::QueryFilter& filter;

    bool object(const btCollisionObject* object) const {
        if (const BodySlot* body = bodySlotOf(object)) return body->address != filter.ignoreBody;
        const ColliderSlot* slot = standaloneSlotOf(object);
        if (!slot || !slot->ref) return false;
        if (filter.ignoreBody && slot->body && slot->body->address == filter.ignoreBody)
            return false;
        return collider(*slot->ref);
    }
    bool collider(const Collider& collider) const {
        if (collider.isTrigger() && filter.triggers == QueryTriggers::Ignore) return false;
        const auto mask = static_cast<unsigned>(filter.layerMask);
        return ((mask >> collider.gameObject().layer()) & 1u) != 0;
    }
};

// The collider a query met; null for one the filter leaves out. A hit at the very
// start of the cast is one the query began inside of, which queries do not report.
const ColliderSlot* admitted(const PhysicsWorld::Impl& impl, const Admission& admission,
                             const btCollisionObject* object,
                             const btCollisionWorld::LocalShapeInfo* shapeInfo, float fraction) {
    if (fraction <= 0.0f) return nullptr;
    const ColliderSlot* slot = impl.colliderOf(object, shapeInfo ? shapeInfo->m_triangleIndex : -1);
    if (!slot || !slot->ref || !admission.collider(*slot->ref)) return nullptr;
    return slot;
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& world,
                const Admission& filter)
        : ClosestRayResultCallback(from, to), impl(world), admission(filter) {
        m_flags |= btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return admission.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        const ColliderSlot* slot = admitted(impl, admission, result.m_collisionObject,
                                            result.m_localShapeInfo, result.m_hitFraction);
        if (!slot) return m_closestHitFraction;
        collider = slot->ref.get();
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    const PhysicsWorld::Impl& impl;
    const Admission& admission;
    Collider* collider = nullptr;
};

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& world,
                  const Admission& filter)
        : ClosestConvexResultCallback(from, to), impl(world), admission(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return admission.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        const ColliderSlot* slot = admitted(impl, admission, result.m_hitCollisionObject,
                                            result.m_localShapeInfo, result.m_hitFraction);
        if (!slot) return m_closestHitFraction;
        collider = slot->ref.get();
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }

    const PhysicsWorld::Impl& impl;
    const Admission& admission;
    Collider* collider = nullptr;
};

// The cast's unit direction and length, or false when there is nothing to cast.
bool castLength(Vector3 direction, float maxDistance, Vector3& unit, float& length) {
    unit = direction.normalized();
    length = std::min(maxDistance, Physics::kMaxQueryDistance);
    return unit != Vector3{} && length > 0.0f;
}

}  // namespace

bool PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
    Vector3 unit;
    float length = 0;
    if (!castLength(direction, maxDistance, unit, length)) return false;
    syncIfDirty();
    const Admission admission{filter};
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * length);
    RayCallback callback(from, to, *impl_, admission);
    impl_->world.rayTest(from, to, callback);
    if (!callback.collider) return false;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = fromBullet(callback.m_hitPointWorld);
    hit.normal = fromBullet(callback.m_hitNormalWorld).normalized();
    hit.collider = callback.collider;
    return true;
}

bool PhysicsWorld::sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
    Vector3 unit;
    float length = 0;
    if (!castLength(direction, maxDistance, unit, length) || !(radius > 0.0f)) return false;
    syncIfDirty();
    const Admission admission{filter};
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * length);
    btSphereShape sphere(radius);
    SweepCallback callback(from, to, *impl_, admission);
    const btQuaternion still = btQuaternion::getIdentity();
    impl_->world.convexSweepTest(&sphere, btTransform(still, from), btTransform(still, to),
                                 callback);
    if (!callback.collider) return false;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = fromBullet(callback.m_hitPointWorld);
    hit.normal = fromBullet(callback.m_hitNormalWorld).normalized();
    hit.collider = callback.collider;
    return true;
}

}  // namespace engine
