#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector2.h"
#include "platform/rendering/camera.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a user interface: how it is drawn, and the pixel grid its widgets
// are laid out on (scaled to the real screen when drawn).
class Canvas : public Behaviour {
  public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of ScreenSpaceCamera and WorldSpace modes.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera) { worldCamera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
};

}  // namespace engine::ui
