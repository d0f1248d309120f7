#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

class Renderer;

// A box in world space: its centre and its three half-axes (rotation and scale
// applied), which is a renderer's visual as culling sees it.
struct OrientedBox {
    Vector3 centre;
    Vector3 halfX;
    Vector3 halfY;
    Vector3 halfZ;
};
OrientedBox orientedBoxOf(const Renderer& renderer);

// The view volume of a world-to-clip matrix as six world-space planes
// (-w <= x, y, z <= w). A shape is unseen only when all its points lie outside
// one and the same plane: conservative, as culling needs. The planes are
// linear in the homogeneous point, so they hold behind the eye too, and
// oblique or mirrored views need nothing special.
class ViewVolume {
  public:
    explicit ViewVolume(const Matrix4x4& worldToClip);

    bool containsAnyOf(std::span<const Vector3> worldPoints) const;
    bool contains(const OrientedBox& box) const;
    // Running, on a layer of the mask, and its visual's box in the view.
    bool contains(std::uint32_t cullingMask, const Renderer& renderer) const;

  private:
    std::array<Vector4, 6> planes_;
};

}  // namespace engine
