#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/render_listener.h"

// Lets the camera on its object draw only a few times a second; in between it
// holds its last image. For extra cameras whose picture may be a little stale.
class ReflectionCamLimiter : public engine::Behaviour, public engine::RenderListener {
  public:
    float FPS = 5.0f;  // renders per second

    // Lets the camera draw its next frame.
    void Render();
    void onCameraRendered(engine::Camera& camera) override;

  protected:
    // The repeating call goes with the component when it is destroyed.
    void onStart() override;

  private:
    engine::Ref<engine::Camera> renderCam;
};
