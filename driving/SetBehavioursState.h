#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

// Switches a list of components on or off a set time after this one starts.
class SetBehavioursState : public engine::Behaviour {
  public:
    // Seconds of game time after start.
    float initialWait = 0.0f;
    bool SetToState = false;
    // A note for the scene's author.
    std::string Description;
    std::vector<engine::Ref<engine::Behaviour>> Behaviours;

    // Every listed component at once, in list order; destroyed ones are passed over.
    void SetBehavioursMethod(bool state);
    // The scene editor's reset hook; there is nothing to reset at run time.
    void Reset() {}

  protected:
    void onStart() override;

  private:
    engine::Routine SwitchAfterWait();
};
