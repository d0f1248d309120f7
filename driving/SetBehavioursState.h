#pragma once

#include <vector>

#include "driving/TimedSwitch.h"
#include "platform/engine/object.h"

// Switches a list of components on or off a set time after start.
class SetBehavioursState : public TimedSwitch {
  public:
    std::vector<engine::Ref<engine::Behaviour>> Behaviours;

    // Every listed component at once, in list order; destroyed ones are passed over.
    void SetBehavioursMethod(bool state);

  protected:
    void Switch(bool state) override { SetBehavioursMethod(state); }
};
