#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/scenes.h"
#include "support/ad_formats_test.h"

namespace Fennwick_Mediation {
namespace {

using adnet::AdFormat;

// Who asked for a rewarded ad, with the grants it received and where they ran.
class Requester : public engine::Behaviour {
  public:
    int granted = 0;
    bool onMainThread = true;

    RewardUserDelegate callback() {
        return [self = engine::Ref<Requester>(this)] {
            if (!self) return;
            ++self->granted;
            self->onMainThread =
                self->onMainThread && std::this_thread::get_id() == self->mainThread_;
        };
    }

  private:
    std::thread::id mainThread_ = std::this_thread::get_id();
};

class FennwickAdmobRewardedTest : public testing_support::AdFormatsTest {
  protected:
    Requester& requester(const char* name = "Screen") {
        return engine::createObject(name).addComponent<Requester>();
    }
    const std::vector<engine::ToastStandIn::Shown>& toasts() const {
        return services.toast.shown();
    }
};

// The facade alternates the formats; the video grants when its content opens,
// the rewarded interstitial when it closes, each once, on the main thread.
TEST_F(FennwickAdmobRewardedTest, EachFormatGrantsOnceAtItsMomentAndLoadsTheNextOnClose) {
    format(AdFormat::Rewarded).showSeconds = 3;
    format(AdFormat::RewardedInterstitial).showSeconds = 3;
    start();
    ASSERT_TRUE(admob->checkRewardAD());
    ASSERT_TRUE(admob->checkRewardIntAD());
    Requester& screen = requester();

    admob->showRewardADsBoth(screen.callback());  // the video
    EXPECT_TRUE(appOpen->AdShowing);
    EXPECT_EQ(screen.granted, 0);  // the opening has not reached the main thread yet
    frames(2);
    EXPECT_EQ(screen.granted, 1);
    EXPECT_EQ(sent("Fw_Admob_rAd_Displayed_H_Ecpm"), 1);
    EXPECT_EQ(Admob::rewardADs_Status, AdsLoadingStatus::Loaded);  // the impression came after
    seconds(3.1);
    EXPECT_EQ(screen.granted, 1);
    EXPECT_EQ(sent("Fw_Admob_rAd_Closed_H_Ecpm"), 1);
    EXPECT_EQ(sent("Fw_Admob_rAd_LoadRequest_H_Ecpm"), 2);
    EXPECT_TRUE(log.contains("FW_Rewarded ad granted a reward: 10 coins"));

    admob->showRewardADsBoth(screen.callback());  // the rewarded interstitial
    seconds(2.9);
    EXPECT_EQ(screen.granted, 1);
    EXPECT_EQ(Admob::rewardInterstitial_Status, AdsLoadingStatus::NotLoaded);
    seconds(0.2);
    EXPECT_EQ(screen.granted, 2);
    EXPECT_EQ(sent("Fw_Admob_riAd_Closed_H_Ecpm"), 1);
    EXPECT_EQ(sent("Fw_Admob_riAd_LoadRequest_H_Ecpm"), 2);
    EXPECT_TRUE(screen.onMainThread);
    EXPECT_EQ(admob->rewardsDelivered(), 2);

    seconds(1);  // both reloaded: the third request is a video again
    admob->showRewardADsBoth(screen.callback());
    EXPECT_EQ(records(Kind::Opened, AdFormat::Rewarded), 1);
    frames(2);
    EXPECT_EQ(records(Kind::Opened, AdFormat::Rewarded), 2);
}

TEST_F(FennwickAdmobRewardedTest, WithNothingLoadedTheToastSaysSoAndNothingIsGranted) {
    format(AdFormat::Rewarded).fill = 0;
    format(AdFormat::RewardedInterstitial).fill = 0;
    start();
    EXPECT_EQ(Admob::rewardADs_Status, AdsLoadingStatus::NoInventory);
    EXPECT_EQ(Admob::rewardInterstitial_Status, AdsLoadingStatus::NoInventory);
    // A failed video load keeps the videos with the primary network.
    EXPECT_TRUE(Admob::RewardVideo_High_Ecpm);
    Requester& screen = requester();
    admob->showRewardVideo(screen.callback());
    admob->showRewardInt(screen.callback());
    ASSERT_EQ(toasts().size(), 2u);
    for (const auto& toast : toasts()) {
        EXPECT_EQ(toast.text, " Ad Not Available ");
        EXPECT_EQ(toast.length, engine::ToastLength::Short);
    }
    EXPECT_FALSE(appOpen->AdShowing);
    seconds(5);
    EXPECT_EQ(screen.granted, 0);
    EXPECT_EQ(Admob::RewardVideo_Veltro.size(), 0u);
}

// The callback run is the one of the latest request, of either format, even
// one that showed nothing; and it runs once.
TEST_F(FennwickAdmobRewardedTest, TheLatestRequestsCallbackIsGrantedAndOnlyOnce) {
    format(AdFormat::Rewarded).fill = 0;
    start();
    Requester& first = requester("First");
    Requester& latest = requester("Latest");
    admob->showRewardInt(first.callback());
    admob->showRewardVideo(latest.callback());  // no video: a toast, and the callback is kept
    seconds(2.2);
    EXPECT_EQ(first.granted, 0);
    EXPECT_EQ(latest.granted, 1);
    // A report that would grant again finds no callback.
    admob->OnVeltroAdsShowComplete(admob->Veltro_RewardedVideo);
    EXPECT_EQ(latest.granted, 1);
    EXPECT_EQ(admob->rewardsDelivered(), 1);
}

// The requester's scene is replaced before the reward reaches the main thread:
// nothing is granted, nothing breaks, and the new scene's copy gets nothing
// from the old show, then or later.
TEST_F(FennwickAdmobRewardedTest, ARewardForARequesterWhoseSceneIsGoneGrantsNothing) {
    int screens = 0;
    const int level = engine.registerScene("Level", [&] { ++screens; });
    start();
    engine::scenes::loadAsync(level);
    frames(1);
    Requester& gone = requester();
    admob->showRewardVideo(gone.callback());
    engine::scenes::loadAsync(level);  // in the same frame as the network's opening
    frames(1);
    Requester& fresh = requester();
    seconds(5);
    EXPECT_EQ(screens, 2);
    EXPECT_EQ(fresh.granted, 0);
    EXPECT_EQ(admob->rewardsDelivered(), 1);  // the package did hand it over, once
    EXPECT_EQ(records(Kind::Closed, AdFormat::Rewarded), 1);
}

TEST_F(FennwickAdmobRewardedTest, ALoadWhileOneIsUnderWayIsIgnoredAndAFailedOneIsRetriedLater) {
    format(AdFormat::RewardedInterstitial).fill = 0;
    start();
    EXPECT_EQ(sent("Fw_Admob_riAd_LoadRequest_H_Ecpm"), 2);  // once per start-up report
    EXPECT_EQ(Admob::rewardInterstitial_Status, AdsLoadingStatus::NoInventory);
    adServices.reset();
    settings.network.format(AdFormat::RewardedInterstitial).fill = 1;
    startServices(settings);
    admob->loadRewardInt();
    admob->loadRewardInt();
    EXPECT_EQ(sent("Fw_Admob_riAd_LoadRequest_H_Ecpm"), 3);
    seconds(0.2);
    EXPECT_TRUE(admob->checkRewardIntAD());
}

// An expired rewarded interstitial counts as not loaded, so a new one replaces it.
TEST_F(FennwickAdmobRewardedTest, AnExpiredRewardedInterstitialIsReplacedByTheNextLoad) {
    format(AdFormat::RewardedInterstitial).expiryMinutes = 1;
    start();
    seconds(61);
    EXPECT_FALSE(admob->checkRewardIntAD());
    admob->loadRewardInt();
    seconds(0.2);
    EXPECT_TRUE(admob->checkRewardIntAD());
    Requester& screen = requester();
    admob->showRewardInt(screen.callback());
    seconds(2.2);
    EXPECT_EQ(screen.granted, 1);
}

}  // namespace
}  // namespace Fennwick_Mediation
