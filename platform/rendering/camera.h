#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/rendering/bounds.h"
#include "platform/rendering/render_record.h"
#include "platform/rendering/render_texture.h"

namespace engine {

class Renderer;

// What a camera does to its target before it draws.
enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };

// A camera: its lens, its view and projection, what it can see, and where it
// draws. It looks along its transform's forward axis.
//
// Spaces: camera space has x right, y up and z forward (the way the camera
// looks). The projection maps camera space to clip space with w = z (the depth
// in front of the eye) and, after the divide, x and y in [-1, 1] across the
// view and z from -1 at the near plane to 1 at the far plane, which is the clip
// space of OpenGL: projectionMatrix() * worldToCameraMatrix() is the whole
// world-to-clip transform.
//
// Rendering: every frame, after the before-render hooks and before the GUI,
// every enabled camera on an active object renders (those drawing into a
// texture first, then the rest, each group by depth, then in creation order).
// render() draws one camera at once, enabled or not. A render: the camera's
// own will-render hooks, its view and projection, culling of every renderer,
// the will-render-object hooks of what survived, the drawing (a RenderRecord
// on the camera and on its target texture), the camera's rendered hooks (see
// RenderListener).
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

    ClearMode clearMode() const { return clearMode_; }
    void setClearMode(ClearMode mode) { clearMode_ = mode; }
    // The colour of ClearMode::SolidColor.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    // Drawing order among the cameras of one target: lower first.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Null: the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) {
        targetTexture_ = std::move(texture);
    }

    // World space to camera space: from the transform (scale ignored) unless set.
    Matrix4x4 worldToCameraMatrix() const;
    // Holds until reset; the transform then no longer moves the view.
    void setWorldToCameraMatrix(const Matrix4x4& matrix) { customView_ = matrix; }
    void resetWorldToCameraMatrix() { customView_.reset(); }
    // Camera space to clip space: from the lens values unless set.
    Matrix4x4 projectionMatrix() const;
    // Holds until reset; lens changes then no longer reach the projection.
    void setProjectionMatrix(const Matrix4x4& matrix) { customProjection_ = matrix; }
    void resetProjectionMatrix() { customProjection_.reset(); }
    // This camera's projection with its near plane replaced by `clipPlane`, a
    // plane of camera space (a, b, c, d) that keeps the points where
    // a x + b y + c z + d >= 0; the far plane is tilted so that depth still
    // covers the whole view. A plane that keeps the eye itself, or that cannot
    // bound the view, gives the projection unchanged.
    Matrix4x4 calculateObliqueMatrix(Vector4 clipPlane) const;

    // True when any of the points' convex hull may lie inside the view volume: a
    // box is reported unseen only when all its corners lie outside one plane of
    // the frustum (a conservative test, as culling needs). The planes come from
    // the view and projection matrices, custom ones included.
    bool seesHull(std::span<const Vector3> worldPoints) const;
    bool sees(const Bounds& worldBounds) const;
    // The renderer is enabled, on an active object, on a layer in the culling
    // mask, and its box reaches into the view volume.
    bool sees(const Renderer& renderer) const;

    // Renders now into the target (see above). A camera already rendering (a
    // hook asking for it again) is refused with an error line.
    void render();
    // The latest render of this camera, whatever its target.
    const RenderRecord& lastRender() const { return lastRender_; }

    // The camera rendering now (in a render hook), or null.
    static Camera* current();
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
    ClearMode clearMode_ = ClearMode::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    float depth_ = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture_;
    std::optional<Matrix4x4> customView_;
    std::optional<Matrix4x4> customProjection_;
    bool rendering_ = false;
    RenderRecord lastRender_;
};

}  // namespace engine
