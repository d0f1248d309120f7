#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

// A hand-held wobble of a camera's local position and angles, so the camera
// belongs under a rig that places it. Every wobbling camera shares one state:
// they move in step, and the wobble carries on across scene loads.
class CameraNoise : public engine::Behaviour {
  public:
    // 0 switches the wobble off; 0 to 1 goes from a light to a strong wobble.
    float steadyCamEffect = 0.0f;

    // Moves the shared wobble on by one frame and applies `weight` (0..1) of it.
    void ApplyNoise(float magnitude, float weight);

  protected:
    void onUpdate() override;

  private:
    static inline float noiseTimer = 0.0f;  // seconds to the next random target
    static inline engine::Vector3 noisePosOffset{};
    static inline engine::Vector3 noiseRotOffset{};
    static inline engine::Vector3 noiseTargetPosOffset{};
    static inline engine::Vector3 noiseTargetRotOffset{};
    static inline engine::Vector3 noiseCamPosVel{};
    static inline engine::Vector3 noiseCamRotVel{};
};
