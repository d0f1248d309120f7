#pragma once

#include "platform/engine/behaviour.h"

// An overlay that covers the screen briefly each time it is shown, as the
// garage's fake loading does while the menu's screens change: it hides its own
// object `seconds` of game time after every showing.
class ShortOverlay : public engine::Behaviour {
  public:
    float seconds = 0.5f;

  protected:
    void onEnable() override;
};
