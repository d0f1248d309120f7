#pragma once

#include <atomic>
#include <functional>

#include "platform/ad_network/ad_types.h"
#include "platform/engine/behaviour.h"

namespace Fennwick_Mediation {

// Load state of one ad slot.
enum class AdsLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

// The reward is due. Runs on the main thread.
using RewardUserDelegate = std::function<void()>;
// The ad break screen has finished.
using AfterLoading = std::function<void()>;

// Where a banner sits on the screen: the ad network's own anchors, 0 top to 6 centre.
using BannerAnchor = adnet::AdPosition;

// The game's only way to advertising. Callers never keep a reference: at the
// moment of use they look up the live facade
// (engine::findFirstObjectOfType<Fw_AdsCall>()) and skip the ad step when there
// is none. The mediation controller is the implementation.
class Fw_AdsCall : public engine::Behaviour {
  public:
    // Set on the component.
    bool testingMode = false;
    bool disbaleLogMode = true;

    // One copy per process, written only by the implementation; the ad network
    // may report from its own thread, hence atomics.
    static inline std::atomic<AdsLoadingStatus> rewardADs_Status{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> rewardInterstitial_Status{
        AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> interstitial_Status{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> smallBanner_Status{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> small2ndBanner_Status{AdsLoadingStatus::NotLoaded};
    static inline std::atomic<AdsLoadingStatus> bigBanner_Status{AdsLoadingStatus::NotLoaded};

    virtual bool checkSmallFirstBannerAD() = 0;
    virtual void loadBanner1() = 0;
    virtual void showBanner1() = 0;
    virtual void hideBanner1() = 0;
    virtual bool checkSmallSecondBannedAD() = 0;
    virtual void loadBanner2() = 0;
    virtual void showBanner2() = 0;
    virtual void hideBanner2() = 0;
    virtual bool checkInterstitialAD() = 0;
    virtual void showInterstitialAD() = 0;
    virtual void loadInterstitialAD() = 0;
    virtual bool checkRewardAD() = 0;
    virtual void loadRewardVideoAD() = 0;
    virtual void showRewardVideo(RewardUserDelegate reward) = 0;
    virtual bool checkRewardIntAD() = 0;
    virtual void loadRewardInt() = 0;
    virtual void showRewardInt(RewardUserDelegate reward) = 0;
    virtual bool checkBigBannerAD() = 0;
    virtual void loadBigBannerAD() = 0;
    virtual void showBigBannerAD(BannerAnchor anchor) = 0;
    virtual void hideBigBanner() = 0;

    // The game's rewarded entry point: rewarded video and rewarded interstitial
    // take turns, starting with the video, whether or not a show reached the screen.
    void showRewardADsBoth(RewardUserDelegate reward);
    // A rewarded show whose reward is GiveReward.
    void ShowRewardVideo();
    void GiveReward();
    // Hands the callback to the ad break screen (LoadingAds::Notify).
    void ShowInt(AfterLoading after);

  private:
    // Which rewarded format comes next: 0 video, 1 rewarded interstitial.
    int a = 0;
};

}  // namespace Fennwick_Mediation
