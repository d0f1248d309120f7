#pragma once

#include "driving/TimedSwitch.h"
#include "platform/engine/object.h"

// Switches one component on or off a set time after start.
class SetBehaviourState : public TimedSwitch {
  public:
    engine::Ref<engine::Behaviour> Behaviour;

  protected:
    void Switch(bool state) override;
};
