/*
 * Gives the null network a banner that keeps what it was made with but ignores each command, and a
 * way to run work on the main thread that depends on an engine being there. Code that waits for a
 * banner's loaded or failed event hears neither, because handlers are dropped.
 */
#include "platform/ad_network/ad_network.h"
#include "platform/engine/main_thread.h"
#include "runtime/engine/engine.h"

namespace adnet {
namespace {

// The banner of a missing network: it takes every call and never shows an ad.
class NullBannerView final : public BannerView {
  public:
    NullBannerView(std::string unitId, AdSize size, AdPosition position)
        : unitId_(std::move(unitId)), size_(size), position_(position) {}
    std::string adUnitId() const override { return unitId_; }
    AdSize size() const override { return size_; }
    ResponseInfo responseInfo() const override { return {}; }
    void setEvents(BannerViewEvents) override {}
    void load(const AdRequest&) override {}
    void show() override {}
    void hide() override {}
    void setPosition(AdPosition) override {}
    void destroy() override {}
    bool isVisible() const override { return false; }
    bool hasAd() const override { return false; }
    // Still the position given to the constructor, since setPosition() stores nothing.
    AdPosition position() const override { return position_; }
    bool isDestroyed() const override { return false; }

  private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
};

}  // namespace

std::shared_ptr<BannerView> AdNetwork::Null::createBannerView(const std::string& adUnitId,
                                                              AdSize size, AdPosition position) {
    return std::make_shared<NullBannerView>(adUnitId, size, position);
}

void AdNetwork::Null::runOnMainThread(std::function<void()> work) {
    // Without an engine the work is dropped, not run on the spot or kept for later.
    if (engine::Engine::exists()) engine::postToMainThread(std::move(work));
}

}  // namespace adnet
