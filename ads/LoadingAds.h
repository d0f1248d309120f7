#pragma once

#include "ads/Fw_AdsCall.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

// An ad break screen: 0.2 s after it is enabled it shows an interstitial, 0.1 s
// later it hides (at once when IsTimeScaled, else after another 0.1 s) and
// tells Notify that the break is over. Timings are game time.
class LoadingAds : public engine::Behaviour {
  public:
    // Set through Fw_AdsCall::ShowInt; never cleared.
    static inline AfterLoading Notify;

    // Set on the component.
    engine::Ref<Fw_AdsCall> handler;
    bool IsTimeScaled = false;

  protected:
    void onEnable() override;

  private:
    void showAd();
    void endBreak();
    void hide();
};

}  // namespace Fennwick_Mediation
