#include "platform/rendering/camera.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/math/scalar.h"
#include "platform/math/vector4.h"
#include "platform/rendering/renderer.h"

namespace engine {
namespace {

// A plane of camera space as (a, b, c, d): inside where a x + b y + c z + d >= 0.
bool allOutside(const std::vector<Vector3>& points, Vector4 plane) {
    for (const Vector3& p : points) {
        if (plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w >= 0.0f) return false;
    }
    return true;
}

}  // namespace

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::trs(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

bool Camera::seesHull(std::span<const Vector3> worldPoints) const {
    if (worldPoints.empty()) return false;
    const Matrix4x4 toCamera = worldToCameraMatrix();
    std::vector<Vector3> points;
    points.reserve(worldPoints.size());
    for (Vector3 p : worldPoints) points.push_back(toCamera.multiplyPoint3x4(p));

    std::array<Vector4, 6> planes;
    planes[0] = {0.0f, 0.0f, 1.0f, -nearClipPlane_};
    planes[1] = {0.0f, 0.0f, -1.0f, farClipPlane_};
    if (orthographic_) {
        const float halfHeight = orthographicSize_;
        const float halfWidth = orthographicSize_ * aspect_;
        planes[2] = {-1.0f, 0.0f, 0.0f, halfWidth};
        planes[3] = {1.0f, 0.0f, 0.0f, halfWidth};
        planes[4] = {0.0f, -1.0f, 0.0f, halfHeight};
        planes[5] = {0.0f, 1.0f, 0.0f, halfHeight};
    } else {
        // The side planes pass through the eye: |x| <= z tan(h/2), |y| <= z tan(v/2).
        const float tanV = std::tan(fieldOfView_ * 0.5f * kDeg2Rad);
        const float tanH = tanV * aspect_;
        planes[2] = {-1.0f, 0.0f, tanH, 0.0f};
        planes[3] = {1.0f, 0.0f, tanH, 0.0f};
        planes[4] = {0.0f, -1.0f, tanV, 0.0f};
        planes[5] = {0.0f, 1.0f, tanV, 0.0f};
    }
    for (const Vector4& plane : planes) {
        if (allOutside(points, plane)) return false;
    }
    return true;
}

bool Camera::sees(const Bounds& worldBounds) const {
    const Vector3 lo = worldBounds.min();
    const Vector3 hi = worldBounds.max();
    const Vector3 corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z},
                                {hi.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                                {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
    return seesHull(corners);
}

bool Camera::sees(const Renderer& renderer) const {
    if (!renderer.isActiveAndEnabled()) return false;
    if (((cullingMask_ >> renderer.gameObject().layer()) & 1u) == 0) return false;
    const std::array<Vector3, 8> corners = renderer.worldCorners();
    return seesHull(corners);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> running;
    for (Camera* camera : findObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) running.push_back(camera);
    }
    return running;
}

Camera* Camera::main() {
    for (Camera* camera : allCameras()) {
        if (camera->compareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace engine
