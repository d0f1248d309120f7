#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Renderer;

// What one camera render drew: when, from which pose, with which matrices and
// which renderers survived culling. A run without a window draws nothing else,
// so this is the render's whole outcome; the desktop window draws the same list.
struct RenderRecord {
    std::int64_t frame = 0;
    // Instance id of the camera that drew (0: nothing drawn yet).
    std::uint64_t camera = 0;
    // The viewpoint in world space, as the view matrix places it: a mirrored view
    // (a reflection matrix in the view) reports the mirrored eye and directions.
    Vector3 eye{};
    Vector3 forward{};
    Vector3 up{};
    Matrix4x4 worldToCamera = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    std::uint32_t cullingMask = 0;
    // Back faces were drawn instead of front faces (see Graphics::invertCulling).
    bool invertedCulling = false;
    // Instance ids of the renderers drawn, in drawing order.
    std::vector<std::uint64_t> renderers;

    bool saw(std::uint64_t rendererId) const {
        return std::find(renderers.begin(), renderers.end(), rendererId) != renderers.end();
    }
};

}  // namespace engine
