#pragma once

#include <memory>
#include <vector>

#include "platform/ad_network/ad_network.h"
#include "runtime/ad_network/ad_network_record.h"
#include "runtime/ad_network/ad_network_settings.h"
#include "runtime/ad_network/network_core.h"

namespace adnet {

// The ad network of a run without the outside service: a seeded simulation
// that answers on the given worker threads after real-time latencies, fills
// by chance per format, fails with no fill, network errors and failed shows,
// lets loaded ads expire, and keeps a record of everything it did.
class SimulatedAdNetwork final : public AdNetwork {
  public:
    SimulatedAdNetwork(AdNetworkSettings settings, engine::ServiceThreads& threads);

    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> done) override;
    void loadRewarded(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback<RewardedAd> done) override;
    void loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback<RewardedInterstitialAd> done) override;
    void loadAppOpen(const std::string& adUnitId, const AdRequest& request,
                     LoadCallback<AppOpenAd> done) override;
    void runOnMainThread(std::function<void()> work) override;

    // Everything the network did so far, in the order it happened.
    std::vector<AdNetworkRecord> records() const { return core_->records(); }
    // Each record as it happens, on the thread it happens on.
    void setRecordSink(NetworkCore::RecordSink sink) { core_->setRecordSink(std::move(sink)); }
    // Told when full-screen content first covers the game and when the last goes away.
    void setCoverHandler(NetworkCore::CoverHandler handler) {
        core_->setCoverHandler(std::move(handler));
    }
    // The device loses or regains the internet.
    void setOffline(bool offline) { core_->setOffline(offline); }
    const AdNetworkSettings& settings() const { return core_->settings(); }

  private:
    template <class Ad, class Interface>
    void load(AdFormat format, const std::string& adUnitId, LoadCallback<Interface> done);

    std::shared_ptr<NetworkCore> core_;
};

}  // namespace adnet
