/*
 * Derives a camera's view and projection matrices from its transform and lens, and answers from
 * them what the camera can see. A custom view or projection, when set, replaces the derived one in
 * the visibility tests too, since these go through the same two accessors. Both matrices are
 * multiplied into one world-to-clip matrix, whose ViewVolume decides on points, boxes and
 * renderers. The camera lookups walk the live objects and pass over cameras that are not running.
 */
#include "platform/rendering/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/math/scalar.h"
#include "platform/rendering/renderer.h"
#include "runtime/rendering/view_volume.h"

namespace engine {
namespace {

// Lens values that would divide by zero are kept just inside their range.
constexpr float kMinFieldOfView = 0.01f;
constexpr float kMaxFieldOfView = 179.99f;
constexpr float kMinDepthRange = 1e-4f;

// The camera looks along +z, so w takes the plain z and depth / w runs from -1 at the near plane
// to 1 at the far one. With near 1 and far 3 the depth row is 2z - 3: z = 1 gives -1 over w = 1, z
// = 3 gives 3 over w = 3.
Matrix4x4 perspectiveProjection(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    const float fov = clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    const float focal = 1.0f / std::tan(fov * 0.5f * kDeg2Rad);
    const float range = farPlane - nearPlane;
    Matrix4x4 p;
    p(0, 0) = focal / aspect;
    p(1, 1) = focal;
    p(2, 2) = (farPlane + nearPlane) / range;
    p(2, 3) = -2.0f * farPlane * nearPlane / range;
    p(3, 2) = 1.0f;
    return p;
}

// Here w stays 1 and depth is linear: near 1 and far 3 give z - 2, which is -1 and 1 at the two
// planes.
Matrix4x4 orthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane) {
    const float range = farPlane - nearPlane;
    Matrix4x4 p;
    p(0, 0) = 1.0f / (halfHeight * aspect);
    p(1, 1) = 1.0f / halfHeight;
    p(2, 2) = 2.0f / range;
    p(2, 3) = -(farPlane + nearPlane) / range;
    p(3, 3) = 1.0f;
    return p;
}

}  // namespace

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (customView_) return *customView_;
    // The scale is left out, so scaling the camera's object does not stretch what it sees.
    return Matrix4x4::trs(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection_) return *customProjection_;
    const float aspect = aspect_ > 0.0f ? aspect_ : 1.0f;
    // Both projections divide by far minus near, so a far plane at or before the near one is
    // raised past it.
    const float farPlane = std::max(farClipPlane_, nearClipPlane_ + kMinDepthRange);
    if (orthographic_) {
        const float halfHeight = orthographicSize_ != 0.0f ? orthographicSize_ : 1.0f;
        return orthographicProjection(halfHeight, aspect, nearClipPlane_, farPlane);
    }
    return perspectiveProjection(fieldOfView_, aspect, nearClipPlane_, farPlane);
}

// The near plane becomes a * clipPlane and the far plane 2 * w-row - a * clipPlane;
// a is chosen so that the far plane passes through the corner of the view
// farthest from the clip plane, which keeps every depth inside [-1, 1].
Matrix4x4 Camera::calculateObliqueMatrix(Vector4 clipPlane) const {
    Matrix4x4 projection = projectionMatrix();
    // The plane is in camera space, where the eye is the origin and the plane's value there is w.
    // Only a plane with the eye on its outer side replaces the near plane.
    if (clipPlane.w >= 0.0f) return projection;
    if (projection.determinant() == 0.0f) return projection;
    const Matrix4x4 clipToCamera = projection.inverse();
    // Planes transform by the inverse transpose of the matrix that moves points; clipToCamera is
    // already that inverse, so only the transpose is left to do.
    const Vector4 planeInClip = clipToCamera.transpose() * clipPlane;
    const Vector4 corner = clipToCamera * Vector4{sign(planeInClip.x), sign(planeInClip.y), 1, 1};
    const float along = dot(clipPlane, corner);
    // A corner on or behind the plane would make the scale below divide by zero or change sign.
    if (along <= 0.0f) return projection;
    const Vector4 wRow = projection.row(3);
    // The near plane is the w-row plus the depth row, so subtracting the w-row here leaves a *
    // clipPlane as the near plane.
    const Vector4 depthRow = clipPlane * (2.0f * dot(wRow, corner) / along) - wRow;
    projection(2, 0) = depthRow.x;
    projection(2, 1) = depthRow.y;
    projection(2, 2) = depthRow.z;
    projection(2, 3) = depthRow.w;
    return projection;
}

bool Camera::seesHull(std::span<const Vector3> worldPoints) const {
    return ViewVolume(projectionMatrix() * worldToCameraMatrix()).containsAnyOf(worldPoints);
}

// Corners lying outside different planes still count as seen, so a box that surrounds the whole
// view is not lost.
bool Camera::sees(const Bounds& worldBounds) const {
    const Vector3 lo = worldBounds.min();
    const Vector3 hi = worldBounds.max();
    const Vector3 corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z},
                                {hi.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                                {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
    return seesHull(corners);
}

bool Camera::sees(const Renderer& renderer) const {
    return ViewVolume(projectionMatrix() * worldToCameraMatrix()).contains(cullingMask_, renderer);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> running;
    for (Camera* camera : detail::liveObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) running.push_back(camera);
    }
    return running;
}

Camera* Camera::main() {
    // With several tagged cameras running, the first in the live list wins.
    for (Camera* camera : detail::liveObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->compareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace engine
