/*
 * Eases the camera's local offsets towards random targets redrawn every 0.2 to 0.3 seconds. The
 * smoothing takes far longer than that, so the view drifts between targets and seldom reaches one.
 */
#include "driving/CameraNoise.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

void CameraNoise::onUpdate() {
    if (steadyCamEffect > 0.0f) ApplyNoise(steadyCamEffect, 1.0f);
}

void CameraNoise::ApplyNoise(float magnitude, float weight) {
    // A stronger wobble reaches further and reacts sooner: 0.5 gives 0.3 m, 7.5 degrees and 2
    // seconds.
    const float t = engine::clamp01(magnitude);
    const float positionAmplitude = 0.2f + 0.2f * t;  // metres
    const float angleAmplitude = 5.0f + 5.0f * t;     // degrees
    const float smoothing = 3.0f - 2.0f * t;          // seconds
    if (noiseTimer <= 0.0f) {
        noiseTimer = engine::Random::range(0.2f, 0.3f);
        noiseTargetPosOffset = engine::Random::insideUnitSphere() * positionAmplitude;
        noiseTargetRotOffset = engine::Random::insideUnitSphere() * angleAmplitude;
    }
    const float dt = engine::Time::deltaTime();
    noiseTimer -= dt;
    noisePosOffset =
        engine::smoothDamp(noisePosOffset, noiseTargetPosOffset, noiseCamPosVel, smoothing, dt);
    noiseRotOffset =
        engine::smoothDamp(noiseRotOffset, noiseTargetRotOffset, noiseCamRotVel, smoothing, dt);
    // The weight scales only what is applied; the shared offsets keep their full size.
    const float share = engine::clamp01(weight);
    transform().setLocalPosition(noisePosOffset * share);
    transform().setLocalEulerAngles(noiseRotOffset * share);
}
