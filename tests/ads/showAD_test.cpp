/*
 * Presses a panel's buttons in code and compares the calls that reach a recording ads facade, in
 * order, with the expected list; a reward object shows whether the reward callback has run. The
 * same presses are then made with no facade created.
 */
#include "ads/showAD.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

using Fennwick_Mediation::showAD;
using testing_support::FakeAds;

class ShowAdTest : public testing_support::GameTest {
  protected:
    ShowAdTest() {
        rewardObject.setActive(false);
        panel.reward = rewardObject;
    }

    engine::GameObject& rewardObject = engine::createObject("Reward");
    showAD& panel = engine::createObject("TestPanel").addComponent<showAD>();
};

TEST_F(ShowAdTest, ButtonsDriveTheFacadeWithTheMediumBannerCentred) {
    FakeAds& ads = engine::createObject("Mediation").addComponent<FakeAds>();
    panel.showBanner();
    panel.loadInter();
    panel.showInt();
    panel.bigBanner();
    // Four presses give five entries, because showBanner asks for both small banners.
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"showBanner1", "showBanner2", "loadInterstitialAD",
                                        "showInterstitialAD", "showBigBannerAD:6"}));

    panel.showReward();
    // Asking for the reward must not reveal the object; only the grant does.
    EXPECT_FALSE(rewardObject.activeSelf());
    ads.grantReward();
    EXPECT_TRUE(rewardObject.activeSelf());
}

TEST_F(ShowAdTest, WithoutAFacadeEveryButtonDoesNothing) {
    panel.showBanner();
    panel.loadInter();
    panel.showInt();
    panel.showReward();
    panel.bigBanner();
    EXPECT_FALSE(rewardObject.activeSelf());
}

}  // namespace
