#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine {

struct ShapeCastHit {
    float distance = 0.0f;  // along the cast's unit direction
    btVector3 normal;       // world space, out of the shape
};

// Where a sphere of `radius` (0: a ray) moving from `origin` along the unit
// `direction` first touches a box, sphere or capsule placed at `pose`, within
// maxDistance. Exact for these shapes, so a long ground box is as reliable as a
// small crate. Nothing when the cast starts overlapping the shape.
std::optional<ShapeCastHit> castAgainst(const btCollisionShape& shape, const btTransform& pose,
                                        const btVector3& origin, const btVector3& direction,
                                        float radius, float maxDistance);

}  // namespace engine
