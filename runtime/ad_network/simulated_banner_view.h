#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ad_network/banner_view.h"
#include "runtime/ad_network/network_core.h"

namespace adnet {

// A banner view of the simulated network. A load is answered after the
// banner format's latency; a newer load, or destroy(), leaves an older answer
// unheard. The first time a loaded ad is on screen it records its impression
// and paid value, and a tap drawn for it lands one second later, opening the
// page it leads to for the format's showSeconds.
class SimulatedBannerView final : public BannerView,
                                  public std::enable_shared_from_this<SimulatedBannerView> {
  public:
    SimulatedBannerView(const std::shared_ptr<NetworkCore>& network, std::string unitId,
                        AdSize size, AdPosition position);

    std::string adUnitId() const override { return unitId_; }
    AdSize size() const override { return size_; }
    ResponseInfo responseInfo() const override;
    void setEvents(BannerViewEvents events) override;
    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void setPosition(AdPosition position) override;
    void destroy() override;

    bool isVisible() const override;
    bool hasAd() const override;
    AdPosition position() const override;
    bool isDestroyed() const override;

  private:
    void answer(std::uint64_t request, std::optional<AdError> error, bool clicks);
    // Under the lock: the impression is due now that the ad is on screen.
    bool takeImpression();
    void recordImpression();
    void click(std::uint64_t request);
    BannerViewEvents events() const;

    const std::weak_ptr<NetworkCore> network_;
    const std::string unitId_;
    const AdSize size_;
    mutable std::mutex mutex_;
    AdPosition position_;
    bool visible_ = true;
    bool destroyed_ = false;
    std::uint64_t loading_ = 0;  // the load whose answer counts
    std::uint64_t shownAd_ = 0;  // the load whose ad is on the view
    bool impressionDue_ = false;
    bool clickDrawn_ = false;
    BannerViewEvents events_;
};

}  // namespace adnet
