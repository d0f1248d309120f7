/*
 * Turns a world-to-clip matrix into six planes and tests points and boxes against them, one plane
 * at a time. Inside gives zero or more, and a shape is refused as soon as one plane has all of it
 * outside. A renderer is checked for running and layer before its box is built, which is the
 * costlier step.
 */
#include "runtime/rendering/view_volume.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/rendering/renderer.h"

namespace engine {
namespace {

// The planes are not normalized, so this is a scaled distance: its sign counts, or a comparison
// with values from the same plane.
float signedDistance(Vector4 plane, Vector3 p) {
    return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w;
}

float along(Vector4 plane, Vector3 v) {
    return std::fabs(plane.x * v.x + plane.y * v.y + plane.z * v.z);
}

}  // namespace

OrientedBox orientedBoxOf(const Renderer& renderer) {
    const Matrix4x4 toWorld = renderer.transform().localToWorldMatrix();
    const Vector3 half = renderer.visual().size * 0.5f;
    // Column 3 is the box's position, and columns 0 to 2 are its axes with rotation and scale
    // applied; half the size along each reaches from the centre to a face.
    return {toVector3(toWorld.column(3)), toVector3(toWorld.column(0)) * half.x,
            toVector3(toWorld.column(1)) * half.y, toVector3(toWorld.column(2)) * half.z};
}

ViewVolume::ViewVolume(const Matrix4x4& worldToClip) {
    const Vector4 x = worldToClip.row(0);
    const Vector4 y = worldToClip.row(1);
    const Vector4 z = worldToClip.row(2);
    const Vector4 w = worldToClip.row(3);
    // Each plane is one inequality rewritten: x >= -w becomes w + x >= 0, and x <= w becomes w - x
    // >= 0.
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
}

bool ViewVolume::containsAnyOf(std::span<const Vector3> worldPoints) const {
    if (worldPoints.empty()) return false;
    for (const Vector4& plane : planes_) {
        bool allOutside = true;
        for (Vector3 p : worldPoints) {
            if (signedDistance(plane, p) >= 0.0f) {
                allOutside = false;
                break;
            }
        }
        if (allOutside) return false;
    }
    return true;
}

// The corner farthest inside a plane lies the sum of the half-axes' reaches
// beyond the centre: all corners are outside exactly when that one is.
bool ViewVolume::contains(const OrientedBox& box) const {
    for (const Vector4& plane : planes_) {
        const float reach =
            along(plane, box.halfX) + along(plane, box.halfY) + along(plane, box.halfZ);
        // A centre at -3 with reaches 1, 1 and 0.5 ends at -0.5 and is unseen; a box that just
        // touches the plane, at 0, is seen.
        if (signedDistance(plane, box.centre) + reach < 0.0f) return false;
    }
    return true;
}

bool ViewVolume::contains(std::uint32_t cullingMask, const Renderer& renderer) const {
    if (!renderer.isActiveAndEnabled()) return false;
    if (((cullingMask >> renderer.gameObject().layer()) & 1u) == 0) return false;
    return contains(orientedBoxOf(renderer));
}

}  // namespace engine
