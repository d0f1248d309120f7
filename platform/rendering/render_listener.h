#pragma once

namespace engine {

class Camera;

// Render hooks for behaviours. A behaviour that implements this hears, while it
// runs:
// - onWillRenderObject: once per render of each camera that is about to draw
//   this object, that is whose culling kept the object's renderer; after the
//   camera's culling, before it draws. Camera::current() is that camera. A
//   component may render other cameras from here (a mirror does).
// - onCameraWillRender / onCameraRendered: before and after each render of the
//   camera on this behaviour's own object, whether the frame's render pass or
//   a Camera::render() call started it.
class RenderListener {
  public:
    virtual ~RenderListener() = default;
    virtual void onWillRenderObject(Camera& /*camera*/) {}
    virtual void onCameraWillRender(Camera& /*camera*/) {}
    virtual void onCameraRendered(Camera& /*camera*/) {}
};

}  // namespace engine
