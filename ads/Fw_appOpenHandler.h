#pragma once

#include <memory>
#include <string>

#include "ads/Fw_AdsCall.h"
#include "platform/ad_network/full_screen_ad.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

// The app-open ad: one ad of the primary network, loaded and kept for 4 hours,
// shown when the player comes back to the game unless the game itself had just
// shown a full-screen ad. While it is up the two small banners are hidden
// through `handler`; when it closes (or fails to open) they are shown again
// and the next one is loaded.
//
// The 4 hours are measured on the wall clock's elapsed time, which a change of
// the device's local time cannot move. The network answers on its own
// threads; the ad held, its expiry and the banner calls change on the main
// thread.
class Fw_appOpenHandler : public engine::Behaviour {
  public:
    // How long a loaded ad is offered, in seconds.
    static constexpr double AdLifetimeSeconds = 4 * 60 * 60;

    // The last created controller.
    static inline engine::Ref<Fw_appOpenHandler> Instance;

    // Set on the component: the unit (the network's public test unit unless
    // the scene says otherwise) and the facade whose banners make way.
    std::string _adUnitId = "ca-app-pub-3940256099942544/9257395921";
    engine::Ref<Fw_AdsCall> handler;
    // Set by the mediation controller just before it shows a full-screen ad of
    // its own; the next return to the game takes it back instead of showing.
    bool AdShowing = false;

    // An ad is held, the network can show it, and its 4 hours have not passed.
    bool IsAdAvailable() const;
    void LoadAppOpenAd();
    void ShowAppOpenAd();

  protected:
    void onCreate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

  private:
    void loaded(std::shared_ptr<adnet::AppOpenAd> ad, double loadedAt);
    void bind(const std::shared_ptr<adnet::AppOpenAd>& ad);
    bool expired() const;

    std::shared_ptr<adnet::AppOpenAd> appOpenAd;
    // When the ad held stops being offered, in the wall clock's elapsed seconds.
    double _expireTime = 0;
};

}  // namespace Fennwick_Mediation
