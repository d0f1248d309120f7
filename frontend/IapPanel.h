#pragma once

#include "platform/engine/behaviour.h"

// The reward buttons of a scene: each asks for a rewarded ad with its reward
// code, and the reward, when it comes, is granted by the dispatcher (Data).
// Also the interstitial and medium-banner steps the scene's buttons call.
class IapPanel : public engine::Behaviour {
  public:
    // Sets the code and asks the ad facade for a rewarded ad; nothing without a
    // facade. A reward due after this panel's scene is gone is dropped.
    void ShowRewardedAd(int AdType);
    void GiverewaredNow();
    // Preloads an interstitial unless the one preloaded at boot still waits.
    void LoadInter();
    // Shows an interstitial, then asks for the next one at once.
    void ShowInter();
    void HideMediumBanner();
};
