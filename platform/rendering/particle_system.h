#pragma once

#include <cstddef>
#include <deque>

#include "platform/engine/behaviour.h"

namespace engine {

// A particle emitter, simulated as a count of live particles on game time:
// while it plays it emits `rateOverTime` particles a second, each living
// `startLifetime` seconds. Play and stop act on child systems too by default.
class ParticleSystem : public Behaviour {
  public:
    struct Settings {
        float duration = 5.0f;
        bool looping = true;
        bool playOnAwake = true;
        bool emissionEnabled = true;
        float rateOverTime = 10.0f;
        float startLifetime = 5.0f;
        std::size_t maxParticles = 1000;
    };

    const Settings& settings() const { return settings_; }
    Settings& settings() { return settings_; }

    // Starts (or goes on) emitting; a stopped system starts again from time 0.
    void play(bool withChildren = true);
    // Stops emitting at once; particles already out live to the end of their lifetime.
    void stop(bool withChildren = true);
    // Removes every live particle.
    void clear(bool withChildren = true);

    // Playing: within its duration (or looping) and not stopped. A system whose
    // emission module is off plays without emitting.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && settings_.emissionEnabled; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    std::size_t particleCount() const { return ages_.size(); }

  protected:
    void onEnable() override;
    void onUpdate() override;

  private:
    template <class Step>
    void forEachSystem(bool withChildren, Step step);
    void age(float seconds);
    void emit(float seconds);

    Settings settings_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::deque<float> ages_;
};

}  // namespace engine
