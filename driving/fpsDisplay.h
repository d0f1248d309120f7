#pragma once

#include <string>

#include "platform/engine/behaviour.h"

// An on-screen readout of the smoothed frame time, the frame rate it makes and
// the physics step length.
class fpsDisplay : public engine::Behaviour {
  public:
    // The readout's text for a smoothed frame time of `deltaTime` seconds and a
    // physics step of `physicsStep` seconds: "16.7 ms (60 fps)  0.02".
    static std::string Readout(float deltaTime, float physicsStep);

  protected:
    void onUpdate() override;
    void onGui() override;

  private:
    // Seconds; smoothed over about ten frames.
    float deltaTime = 0.0f;
};
