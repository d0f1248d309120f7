#pragma once

#include <cstdint>
#include <span>

#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Renderer;

// Culling against the view volume of a world-to-clip matrix: a shape is unseen
// only when all its points lie outside one and the same clip plane
// (-w <= x, y, z <= w). The tests are linear in the homogeneous point, so they
// hold behind the eye too, and oblique or mirrored views need nothing special.
namespace view_volume {

bool containsAnyOf(const Matrix4x4& worldToClip, std::span<const Vector3> worldPoints);
// The box of `halfSize` about the origin of a local space, given local-to-clip.
bool containsBox(const Matrix4x4& localToClip, Vector3 halfSize);
// Running, on a layer of the mask, and its visual's box in the view.
bool containsRenderer(const Matrix4x4& worldToClip, std::uint32_t cullingMask,
                      const Renderer& renderer);

}  // namespace view_volume
}  // namespace engine
