#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ad_network/ad_types.h"
#include "platform/ad_network/banner_view.h"
#include "platform/ad_network/full_screen_ad.h"
#include "platform/services.h"

namespace adnet {

// Answer to a load: the ad, or the error, or (a case callers must still handle)
// neither.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

// The mobile ad network's client.
//
// Threads: every callback (the start-up report, load answers, ad and banner
// events, earned rewards) runs on one of the network's own threads, never on
// the main thread, and never while the network holds a lock of its own, so a
// handler may call the network and its ads. What a handler wants the game to
// see must be posted through runOnMainThread(). Every operation may be called
// from any thread.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // Starts the network and its mediation adapters; `onComplete` gets the
    // per-adapter report. May be called again: each call reports anew.
    virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;

    // A new banner view for the unit, not loading yet.
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> done) = 0;
    virtual void loadRewarded(const std::string& adUnitId, const AdRequest& request,
                              LoadCallback<RewardedAd> done) = 0;
    virtual void loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                          LoadCallback<RewardedInterstitialAd> done) = 0;
    virtual void loadAppOpen(const std::string& adUnitId, const AdRequest& request,
                             LoadCallback<AppOpenAd> done) = 0;

    // The network's main-thread executor: `work` runs on the main thread during
    // the next frame, in posting order.
    virtual void runOnMainThread(std::function<void()> work) = 0;

    class Null;
};

// No ad network installed: start-up never reports, loads are never answered,
// banner views stay blank. Main-thread work still reaches the engine.
class AdNetwork::Null final : public AdNetwork {
  public:
    void initialize(std::function<void(const InitializationStatus&)>) override {}
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void loadInterstitial(const std::string&, const AdRequest&,
                          LoadCallback<InterstitialAd>) override {}
    void loadRewarded(const std::string&, const AdRequest&, LoadCallback<RewardedAd>) override {}
    void loadRewardedInterstitial(const std::string&, const AdRequest&,
                                  LoadCallback<RewardedInterstitialAd>) override {}
    void loadAppOpen(const std::string&, const AdRequest&, LoadCallback<AppOpenAd>) override {}
    void runOnMainThread(std::function<void()> work) override;
};

inline AdNetwork& network() {
    return engine::service<AdNetwork>();
}

}  // namespace adnet
