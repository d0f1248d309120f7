#pragma once

#include <algorithm>
#include <span>

#include "platform/math/vector3.h"

namespace engine {

// An axis-aligned box in world space, given by its centre and half sizes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool contains(Vector3 point) const {
        const Vector3 low = min();
        const Vector3 high = max();
        return point.x >= low.x && point.y >= low.y && point.z >= low.z && point.x <= high.x &&
               point.y <= high.y && point.z <= high.z;
    }

    // The smallest box holding every point (an empty box at the origin for none).
    static Bounds enclosing(std::span<const Vector3> points) {
        if (points.empty()) return {};
        Vector3 low = points.front();
        Vector3 high = points.front();
        for (Vector3 p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
        return {(low + high) * 0.5f, (high - low) * 0.5f};
    }
};

}  // namespace engine
