#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ad_network/full_screen_ad.h"
#include "runtime/ad_network/network_core.h"

namespace adnet {

// One loaded full-screen ad of the simulated network and its single show:
// opened, impression and paid at once, a tap one second in when drawn, the
// reward and the close when the viewer's time is up. Shared by the ad objects
// the game holds and the jobs of its show.
class FullScreenPlayback : public std::enable_shared_from_this<FullScreenPlayback> {
  public:
    FullScreenPlayback(const std::shared_ptr<NetworkCore>& network, AdFormat format,
                       std::string unitId, std::uint64_t request);

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    ResponseInfo responseInfo() const;
    Reward reward() const;
    void setEvents(FullScreenAdEvents events);
    bool canShow() const;
    void show(EarnedRewardHandler userEarnedReward);
    void destroy();
    // Notes the expiry in the record when it passes unshown.
    void watchExpiry();

  private:
    enum class State { Loaded, Showing, Spent, Destroyed };

    bool expiredAt(double now) const;
    void failToOpen(AdErrorCode code, std::string message);
    void open();
    void click();
    void close();
    FullScreenAdEvents events() const;
    void record(AdNetworkRecord::Kind kind, std::string detail = {}) const;

    const std::weak_ptr<NetworkCore> network_;
    const AdFormat format_;
    const std::string unitId_;
    const std::uint64_t request_;
    const FormatSettings settings_;
    const double loadedAt_;
    mutable std::mutex mutex_;
    Draws draws_;
    State state_ = State::Loaded;
    FullScreenAdEvents events_;
    EarnedRewardHandler earnedReward_;
};

// The ad objects handed to the game: each format's interface over one playback.
template <class Interface>
class PlaybackAd : public Interface {
  public:
    explicit PlaybackAd(std::shared_ptr<FullScreenPlayback> playback)
        : playback_(std::move(playback)) {}
    AdFormat format() const override { return playback_->format(); }
    std::string adUnitId() const override { return playback_->unitId(); }
    ResponseInfo responseInfo() const override { return playback_->responseInfo(); }
    void setEvents(FullScreenAdEvents events) override { playback_->setEvents(std::move(events)); }
    bool canShowAd() const override { return playback_->canShow(); }
    void destroy() override { playback_->destroy(); }

  protected:
    std::shared_ptr<FullScreenPlayback> playback_;
};

template <class Interface>
class SimulatedAd final : public PlaybackAd<Interface> {
  public:
    using PlaybackAd<Interface>::PlaybackAd;
    void show() override { this->playback_->show({}); }
};

template <class Interface>
class SimulatedRewardedAd final : public PlaybackAd<Interface> {
  public:
    using PlaybackAd<Interface>::PlaybackAd;
    Reward reward() const override { return this->playback_->reward(); }
    void show(EarnedRewardHandler userEarnedReward) override {
        this->playback_->show(std::move(userEarnedReward));
    }
};

}  // namespace adnet
