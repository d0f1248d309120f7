#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

// Switches one component on or off a set time after this one starts.
class SetBehaviourState : public engine::Behaviour {
  public:
    // Seconds of game time after start.
    float initialWait = 0.0f;
    bool SetToState = false;
    // A note for the scene's author.
    std::string Description;
    engine::Ref<engine::Behaviour> Behaviour;

    // The scene editor's reset hook; there is nothing to reset at run time.
    void Reset() {}

  protected:
    void onStart() override;

  private:
    engine::Routine SwitchAfterWait();
};
