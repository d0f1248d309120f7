#pragma once

#include "platform/engine/behaviour.h"

// The HUD's get-in and get-out buttons. Each tap asks the control relay first
// and switches between walking and driving only when the relay accepted it, so
// the relay's 3 s lock-out spaces the switches out and repeated taps do
// nothing. Acceptance is read from the lock-out of this scene's relay, not from
// its process-wide `driving` flag, which a scene reloaded while driving would
// otherwise leave set for good.
class GetInOutButtons : public engine::Behaviour {
  public:
    void GetIn();
    void GetOut();
};
