// Ray and sphere casts against the world: the library's broad phase finds the
// candidates, our exact primitive tests (shape_casts.h) measure them.
#include <algorithm>
#include <optional>

#include "platform/engine/game_object.h"
#include "runtime/physics/bullet_math.h"
#include "runtime/physics/shape_casts.h"
#include "runtime/physics/world_impl.h"

namespace engine {
namespace {

// A cast whose bounds are this thin in all but one direction (down a wheel,
// along a road) finds its candidates with the bounds alone: the tree's box test
// is cheaper than its ray test and passes hardly more.
constexpr float kRodWidth = 1.0f;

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

// Casts against every candidate the broad phase passes along the path and keeps
// the nearest admitted hit.
struct NearestCast final : btBroadphaseRayCallback {
    NearestCast(const Admission& filter, const btVector3& from, const btVector3& unit, float length,
                float sphere)
        : admission(filter), origin(from), direction(unit), radius(sphere), best(length) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = unit[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / unit[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!admission.object(object)) return true;
        if (const BodySlot* body = bodySlotOf(object)) {
            const auto* compound = dynamic_cast<const btCompoundShape*>(body->shape.get());
            for (std::size_t i = 0; compound && i < body->children.size(); ++i) {
                const ColliderSlot* child = body->children[i];
                if (!child->ref || !admission.collider(*child->ref)) continue;
                const btTransform pose =
                    object->getWorldTransform() * compound->getChildTransform(static_cast<int>(i));
                consider(*child, *compound->getChildShape(static_cast<int>(i)), pose);
            }
        } else {
            const ColliderSlot* slot = standaloneSlotOf(object);
            consider(*slot, *object->getCollisionShape(), object->getWorldTransform());
        }
        return true;
    }

    // The nearest hit wins; of hits at the same distance, the earliest collider,
    // whatever order the broad phase hands them over in.
    void consider(const ColliderSlot& slot, const btCollisionShape& shape,
                  const btTransform& pose) {
        const std::optional<ShapeCastHit> hit =
            castAgainst(shape, pose, origin, direction, radius, best);
        if (!hit) return;
        if (found && (hit->distance > best || (hit->distance == best && slot.id > found->id)))
            return;
        found = &slot;
        best = hit->distance;
        normal = hit->normal;
        m_lambda_max = best;
    }

    const Admission& admission;
    btVector3 origin;
    btVector3 direction;
    float radius;
    float best;
    const ColliderSlot* found = nullptr;
    btVector3 normal{0, 0, 0};
};

// The cast's unit direction and length, or false when there is nothing to cast.
bool castLength(Vector3 direction, float maxDistance, Vector3& unit, float& length) {
    unit = direction.normalized();
    length = std::min(maxDistance, Physics::kMaxQueryDistance);
    return unit != Vector3{} && length > 0.0f;
}

bool cast(btDiscreteDynamicsWorld& world, Vector3 origin, Vector3 direction, float radius,
          float maxDistance, const PhysicsWorld::QueryFilter& filter, RaycastHit& hit) {
    Vector3 unit;
    float length = 0;
    if (!castLength(direction, maxDistance, unit, length) || !(radius >= 0.0f)) return false;
    const Admission admission{filter};
    const btVector3 from = toBullet(origin);
    NearestCast nearest(admission, from, toBullet(unit), length, radius);
    const btVector3 grow(radius, radius, radius);
    const btVector3 to = toBullet(origin + unit * length);
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    low -= grow;
    high += grow;
    const btVector3 size = high - low;
    const float widest = std::max({size.x(), size.y(), size.z()});
    const float middle =
        size.x() + size.y() + size.z() - widest - std::min({size.x(), size.y(), size.z()});
    if (middle <= kRodWidth) {
        world.getBroadphase()->aabbTest(low, high, nearest);
    } else {
        world.getBroadphase()->rayTest(from, to, nearest, -grow, grow);
    }
    if (!nearest.found) return false;
    hit.distance = nearest.best;
    hit.normal = fromBullet(nearest.normal);
    hit.point = origin + unit * nearest.best - hit.normal * radius;
    hit.collider = nearest.found->ref.get();
    return true;
}

}  // namespace

bool PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
    syncIfDirty();
    return cast(impl_->world, origin, direction, 0.0f, maxDistance, filter, hit);
}

bool PhysicsWorld::sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
    if (!(radius > 0.0f)) return false;
    syncIfDirty();
    return cast(impl_->world, origin, direction, radius, maxDistance, filter, hit);
}

}  // namespace engine
