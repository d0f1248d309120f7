#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"

namespace engine {

// Plays the named states of an animation made in the scene (a door swinging, a
// label pulsing). Only a running animator plays: a state asked of a disabled
// one, or of one on an inactive object, is refused with a warning line, as the
// scene would show nothing. What each state looks like is scene data.
class Animator : public Behaviour {
  public:
    // Starts the state from its beginning, also when it is already playing.
    void play(std::string_view state);
    // The state played last; empty before the first.
    const std::string& currentState() const { return state_; }
    // How many states have been started, for a repeat of the same one to show.
    int playCount() const { return plays_; }

  private:
    std::string state_;
    int plays_ = 0;
};

}  // namespace engine
