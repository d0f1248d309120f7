#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

// Turns its object about the world's up axis at 100 degrees a second from the
// heading it had at start. It owns the world rotation outright: whatever else
// turns the object is overwritten every frame.
class WorldYawSpinner : public engine::Behaviour {
  public:
    static constexpr float kDegreesPerSecond = 100.0f;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Vector3 angle{};
};
