#pragma once

#include <functional>
#include <string>

#include "platform/ad_network/ad_types.h"

namespace adnet {

// Handlers of what happens to a full-screen ad once it has loaded. They run on
// one of the network's threads, never on the main thread (see ad_network.h); for
// one ad they run one at a time, in the order things happen: opened, impression,
// paid, clicked (if the viewer taps), the earned reward (rewarded formats), closed;
// or failed, alone, when the ad cannot open. Empty handlers are skipped.
struct FullScreenAdEvents {
    std::function<void(const AdValue&)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> fullScreenContentOpened;
    std::function<void()> fullScreenContentClosed;
    std::function<void(const AdError&)> fullScreenContentFailed;
};

// Runs on a network thread when the viewer has earned a rewarded ad's reward.
using EarnedRewardHandler = std::function<void(const Reward&)>;

// What every loaded full-screen ad offers. Every operation may be called from
// any thread, from inside the ad's own handlers too.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual std::string adUnitId() const = 0;
    virtual ResponseInfo responseInfo() const = 0;
    // Replaces the handlers; events already under way may still reach the old ones.
    virtual void setEvents(FullScreenAdEvents events) = 0;
    // True while the ad is loaded, not yet shown, not expired and not destroyed.
    virtual bool canShowAd() const = 0;
    // Lets the ad go: it never shows, and raises no event from now on.
    virtual void destroy() = 0;
};

// Each show runs once: a second show, or a show after expiry or destruction,
// raises fullScreenContentFailed with AdErrorCode::AdNotReady.
class InterstitialAd : public FullScreenAd {
  public:
    virtual void show() = 0;
};

class AppOpenAd : public FullScreenAd {
  public:
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
  public:
    virtual Reward reward() const = 0;
    virtual void show(EarnedRewardHandler userEarnedReward) = 0;
};

class RewardedInterstitialAd : public FullScreenAd {
  public:
    virtual Reward reward() const = 0;
    virtual void show(EarnedRewardHandler userEarnedReward) = 0;
};

}  // namespace adnet
