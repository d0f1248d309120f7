#pragma once

#include <cstdint>

namespace engine {

// The engine's clock, sampled once at the start of each frame. Game code reads
// time only from here, never from the wall clock.
struct Time {
    // Seconds of game time this frame (scaled). Inside a physics step: the step.
    static float deltaTime();
    // Seconds of real time this frame, whatever the time scale.
    static float unscaledDeltaTime();
    static float timeScale();
    // 0 stops game time, physics steps and delayed calls; real-time waits go on.
    static void setTimeScale(float scale);
    // The fixed physics step, 0.02 s.
    static float fixedDeltaTime();
    // Game time since start, in seconds. Inside a physics step: the step's own time.
    static double time();
    // Real time since the engine started, in seconds.
    static double realtimeSinceStartup();
    // Frames begun since start; the first frame is 1.
    static std::int64_t frameCount();
};

}  // namespace engine
