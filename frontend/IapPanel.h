#pragma once

#include "platform/engine/behaviour.h"

// The reward buttons: each asks for a rewarded ad with its reward code, and
// the reward, when it comes, is granted by the dispatcher (Data).
class IapPanel : public engine::Behaviour {
  public:
    // Sets the code and asks the ad facade for a rewarded ad; nothing without a
    // facade. A reward due after this panel is gone is dropped.
    void ShowRewardedAd(int AdType);
    void GiverewaredNow();
};
