#pragma once

#include "platform/math/scalar.h"
#include "platform/math/vector3.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

// Layer masks: bit n stands for layer n of GameObject::layer().
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kAll = ~0;
// Everything but the ignore-raycast layer: what queries see unless told otherwise.
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
constexpr int maskOf(int layer) {
    return 1 << layer;
}
}  // namespace layers

// Whether a query sees trigger colliders. Ground and camera checks should not
// stop at a coin or a checkpoint volume, so the default leaves triggers out.
enum class QueryTriggers { Ignore, Collide };

// The nearest thing a query met.
struct RaycastHit {
    float distance = 0.0f;
    Vector3 point{};
    Vector3 normal{};
    Collider* collider = nullptr;

    RigidBody* rigidBody() const;
    Transform* transform() const;
};

// Queries of the current engine's physics world. They see colliders where the
// last physics step left them, plus any collider added, enabled, disabled or
// resized since; an object moved by hand shows at its new place from the next
// step on (or after syncTransforms()). A query starting inside a collider does
// not report that collider. A maximum distance above kMaxQueryDistance is cut
// to it.
//
// Contacts are reported after each world step, once per pair of colliders, to
// every created behaviour (enabled or not, so one can switch itself on) on the
// active objects involved: the collider's object and, for a compound body, the
// body's object. Triggers: enter in the first step they overlap, stay in each
// following step of overlap, exit in the first step they no longer do, or when
// either collider is disabled or its object deactivated (a destroyed collider
// ends its pairs without a report). Solid colliders: collision enter in the
// first step they touch.
struct Physics {
    static constexpr float kMaxQueryDistance = 10000.0f;

    static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity,
                        int layerMask = layers::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    static bool raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = layers::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    // Sweeps a sphere of `radius` from origin along direction.
    static bool sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity,
                           int layerMask = layers::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::Ignore);

    static Vector3 gravity();
    static void setGravity(Vector3 gravity);
    // Brings every moved object into the world now, instead of at the next step.
    static void syncTransforms();
};

}  // namespace engine
