/*
 * Times the ad break screen on the engine's clock: enabling the screen must show an interstitial,
 * call the notification after 0.3 seconds and hide the screen after 0.3 or 0.4, depending on
 * IsTimeScaled.
 */
#include "ads/LoadingAds.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

using Fennwick_Mediation::LoadingAds;
using testing_support::FakeAds;

class LoadingAdsTest : public testing_support::GameTest {
  protected:
    // Notify is static and would otherwise outlive the test, along with a callback that refers to
    // the test's local variables.
    ~LoadingAdsTest() override { LoadingAds::Notify = nullptr; }

    // Fine frames: each of the up to three chained delays lands within one of them.
    static constexpr double kStep = 0.001;
    // Three delays, each up to one 0.001 s frame late, add up to 0.003 s, which fits within this
    // 0.005 s.
    static constexpr double kChainSlack = 5 * kStep;

    FakeAds& ads = engine::createObject("Mediation").addComponent<FakeAds>();
};

struct Break {
    bool isTimeScaled;
    double hiddenAfter;
};

TEST_F(LoadingAdsTest, TheBreakShowsAnAdThenHidesAndNotifiesOnTime) {
    for (Break expected : {Break{true, 0.3}, Break{false, 0.4}}) {
        SCOPED_TRACE(expected.isTimeScaled);
        double notifiedAt = -1;
        ads.ShowInt([&] { notifiedAt = engine::Time::time(); });
        engine::GameObject& screen = engine::createObject("AdBreak");
        // Inactive while it is being set up, so the break starts at the later setActive(true),
        // with handler and IsTimeScaled already in place.
        screen.setActive(false);
        auto& loading = screen.addComponent<LoadingAds>();
        loading.handler = ads;
        loading.IsTimeScaled = expected.isTimeScaled;
        ads.calls.clear();

        const double enabledAt = engine::Time::time();
        screen.setActive(true);
        engine.runUntil([&] { return !screen.activeSelf(); }, 1.0, kStep);
        const double hiddenAt = engine::Time::time();

        EXPECT_EQ(ads.calls, std::vector<std::string>{"showInterstitialAD"});
        EXPECT_NEAR(hiddenAt - enabledAt, expected.hiddenAfter, kChainSlack);
        EXPECT_NEAR(notifiedAt - enabledAt, 0.3, kChainSlack);
        engine::destroyImmediate(screen);
    }
}

}  // namespace
