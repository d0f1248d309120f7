#pragma once

#include "platform/math/vector3.h"

namespace engine {

// Steering on the map, not in the air: a direction with its height dropped.
inline Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace engine
