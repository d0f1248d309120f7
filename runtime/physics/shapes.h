#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/physics/collider.h"

namespace engine {

// A library shape for a collider at the given object scale, centred on its own
// origin; `offset` receives where that origin sits in the object's space.
std::unique_ptr<btCollisionShape> buildShape(const ColliderShape& shape, Vector3 scale,
                                             btTransform& offset);

}  // namespace engine
