#include "runtime/rendering/view_volume.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/math/vector4.h"
#include "platform/rendering/renderer.h"

namespace engine::view_volume {
namespace {

constexpr unsigned kAllPlanes = 0x3F;

// Bit i set: outside clip plane i (left, right, bottom, top, near, far).
unsigned outsidePlanes(Vector4 c) {
    unsigned outside = 0;
    if (c.x < -c.w) outside |= 1u;
    if (c.x > c.w) outside |= 2u;
    if (c.y < -c.w) outside |= 4u;
    if (c.y > c.w) outside |= 8u;
    if (c.z < -c.w) outside |= 16u;
    if (c.z > c.w) outside |= 32u;
    return outside;
}

}  // namespace

bool containsAnyOf(const Matrix4x4& worldToClip, std::span<const Vector3> worldPoints) {
    if (worldPoints.empty()) return false;
    unsigned outsideAll = kAllPlanes;
    for (Vector3 p : worldPoints) {
        outsideAll &= outsidePlanes(worldToClip * toVector4(p, 1.0f));
        if (outsideAll == 0) return true;
    }
    return false;
}

bool containsBox(const Matrix4x4& localToClip, Vector3 halfSize) {
    // The corners are the centre plus or minus each scaled axis, in clip space.
    const Vector4 centre = localToClip.column(3);
    const Vector4 ax = localToClip.column(0) * halfSize.x;
    const Vector4 ay = localToClip.column(1) * halfSize.y;
    const Vector4 az = localToClip.column(2) * halfSize.z;
    unsigned outsideAll = kAllPlanes;
    for (int i = 0; i < 8; ++i) {
        const Vector4 corner =
            centre + ((i & 1) ? ax : -ax) + ((i & 2) ? ay : -ay) + ((i & 4) ? az : -az);
        outsideAll &= outsidePlanes(corner);
        if (outsideAll == 0) return true;
    }
    return false;
}

bool containsRenderer(const Matrix4x4& worldToClip, std::uint32_t cullingMask,
                      const Renderer& renderer) {
    if (!renderer.isActiveAndEnabled()) return false;
    if (((cullingMask >> renderer.gameObject().layer()) & 1u) == 0) return false;
    return containsBox(worldToClip * renderer.transform().localToWorldMatrix(),
                       renderer.visual().size * 0.5f);
}

}  // namespace engine::view_volume
