#pragma once

#include "platform/engine/behaviour.h"
#include "platform/event.h"

namespace engine {

// Plays a cut-scene of a known length on game time (it stands still while the
// time scale is 0). When it reaches its end it stops, rewinds to 0 and raises
// `finished`. The cut-scene content itself is scene data.
class TimelinePlayer : public Behaviour {
  public:
    // Length of the cut-scene in seconds.
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    // Starts from the beginning, also when already playing.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    Event<> finished;

  protected:
    void onEnable() override;
    void onUpdate() override;

  private:
    double duration_ = 0.0;
    double time_ = 0.0;
    bool playing_ = false;
    bool playOnAwake_ = false;
};

}  // namespace engine
