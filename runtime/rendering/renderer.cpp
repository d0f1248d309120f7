/*
 * Places a renderer's visual in the world as eight corners and a bounding box, and tells whether a
 * running camera sees it.
 */
#include "platform/rendering/renderer.h"

#include "platform/engine/transform.h"
#include "platform/rendering/camera.h"

namespace engine {

std::array<Vector3, 8> Renderer::worldCorners() const {
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Vector3 h = visual_.size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: i = 5, binary 101, gives +x, -y, +z.
        const Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        corners[i] = toWorld.multiplyPoint3x4(local);
    }
    return corners;
}

Bounds Renderer::bounds() const {
    const std::array<Vector3, 8> corners = worldCorners();
    // Axis-aligned, so a rotated visual can get a box larger than itself.
    return Bounds::enclosing(corners);
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->sees(*this)) return true;
    }
    return false;
}

}  // namespace engine
