/*
 * Builds the Bullet shape for a collider, with the object's scale already worked into its
 * dimensions. The caller owns the result and must apply offset itself, as the shape is centred on
 * its own origin.
 */
#include "runtime/physics/shapes.h"

#include <algorithm>
#include <cmath>

#include "runtime/physics/bullet_math.h"

namespace engine {
namespace {

// Degenerate shapes upset the narrow phase; a millimetre is as thin as it gets.
constexpr float kMinExtent = 1e-3f;

float extent(float value) {
    // A mirrored object has a negative scale, hence the absolute value. Boxes pass half extents,
    // so their thinnest side is 0.002 across.
    return std::max(kMinExtent, std::abs(value));
}

}  // namespace

std::unique_ptr<btCollisionShape> buildShape(const ColliderShape& shape, Vector3 scale,
                                             btTransform& offset) {
    offset.setIdentity();
    offset.setOrigin(toBullet(engine::scale(shape.center, scale)));
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = engine::scale(shape.size, scale) * 0.5f;
            return std::make_unique<btBoxShape>(
                btVector3(extent(half.x), extent(half.y), extent(half.z)));
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch unevenly, so the largest factor counts: radius 0.5 at scale
            // (1, 3, 2) becomes 1.5.
            const float largest =
                std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            return std::make_unique<btSphereShape>(extent(shape.radius * largest));
        }
        case ColliderShape::Kind::Capsule: {
            const float radius =
                extent(shape.radius * std::max(std::abs(scale.x), std::abs(scale.z)));
            const float height = std::abs(shape.height * scale.y);
            // Bullet wants the straight part only, so both caps come off: height 2 with radius 0.5
            // leaves 1. If the caps use up the height, almost a sphere remains.
            return std::make_unique<btCapsuleShape>(radius,
                                                    std::max(kMinExtent, height - 2 * radius));
        }
    }
    return nullptr;
}

}  // namespace engine
