/*
 * Drives the ad facade through a fake that records each show call and holds the reward callback
 * until the test grants it. That gap between showing and granting lets the tests check the order
 * of the formats, when a reward is paid out, and what happens if the facade is destroyed in
 * between.
 */
#include "ads/Fw_AdsCall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects.h"
#include "runtime/engine/log_capture.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

using testing_support::FakeAds;

class FwAdsCallTest : public testing_support::GameTest {
  protected:
    FakeAds& ads = engine::createObject("Mediation").addComponent<FakeAds>();
};

TEST_F(FwAdsCallTest, RewardedRequestsAlternateStartingWithTheVideo) {
    std::vector<std::string> granted;
    ads.rewardFills = false;  // an empty show still moves the turn on
    ads.showRewardADsBoth([&] { granted.push_back("first"); });
    ads.rewardFills = true;
    ads.showRewardADsBoth([&] { granted.push_back("second"); });
    ads.grantReward();
    ads.showRewardADsBoth([&] { granted.push_back("third"); });
    ads.grantReward();

    // The unfilled first request still counts as the video's turn, so the second goes to the
    // interstitial, yet "first" is never granted.
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"showRewardVideo", "showRewardInt", "showRewardVideo"}));
    EXPECT_EQ(granted, (std::vector<std::string>{"second", "third"}));
}

TEST_F(FwAdsCallTest, ShowRewardVideoLogsRewardGivenOnlyOnceTheRewardIsDue) {
    engine::LogCapture log;
    ads.ShowRewardVideo();
    EXPECT_EQ(ads.calls, std::vector<std::string>{"showRewardVideo"});
    EXPECT_FALSE(log.contains("RewardGiven"));
    ads.grantReward();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "RewardGiven");
}

TEST_F(FwAdsCallTest, ARewardDueAfterTheFacadeIsGoneIsDropped) {
    engine::LogCapture log;
    ads.ShowRewardVideo();
    // The callback must be taken out first: destroying the object also ends the life of ads, so
    // only the local copy may be used afterwards.
    auto reward = ads.takeReward();
    engine::destroyImmediate(ads.gameObject());
    reward();
    EXPECT_FALSE(log.contains("RewardGiven"));
}

}  // namespace
