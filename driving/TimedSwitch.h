#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

// Switches components on or off a set time after this one starts; what it
// switches is the subclass's.
class TimedSwitch : public engine::Behaviour {
  public:
    // Seconds of game time after start.
    float initialWait = 0.0f;
    bool SetToState = false;
    // A note for the scene's author.
    std::string Description;

    // The scene editor's reset hook; there is nothing to reset at run time.
    void Reset() {}

  protected:
    void onStart() override;
    virtual void Switch(bool state) = 0;

  private:
    engine::Routine SwitchAfterWait();
};
