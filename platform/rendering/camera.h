#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/rendering/bounds.h"

namespace engine {

class Renderer;

// A camera: its lens and what it can see. It looks along its transform's
// forward axis. Only enabled cameras on active objects see anything.
class Camera : public Behaviour {
  public:
    // Vertical field of view in degrees (perspective cameras).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float distance) { farClipPlane_ = distance; }
    // Width over height of the image.
    float aspect() const { return aspect_; }
    void setAspect(float aspect) { aspect_ = aspect; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view height of an orthographic camera.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    // World space to the camera's own space (x right, y up, z forward), scale ignored.
    Matrix4x4 worldToCameraMatrix() const;

    // True when any of the points' convex hull may lie inside the view volume: a
    // box is reported unseen only when all its corners lie outside one plane of
    // the frustum (a conservative test, as culling needs).
    bool seesHull(std::span<const Vector3> worldPoints) const;
    bool sees(const Bounds& worldBounds) const;
    // The renderer is enabled, on an active object, on a layer in the culling
    // mask, and its box reaches into the view volume.
    bool sees(const Renderer& renderer) const;

    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    // The first of those whose object is tagged "MainCamera", or null.
    static Camera* main();

  private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float aspect_ = 16.0f / 9.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
