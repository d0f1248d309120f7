/*
 * Steps a level's clock through the ad panel's cycle: 90 s of play, a ten-second count, a break
 * held for about 1.5 s, then 90 s again. Checks sit just before and just after a change, so a
 * delay that is too short or too long fails on one side. Each test starts the level, then calls
 * untilShown, and the later waits are measured from that showing.
 */
#include <gtest/gtest.h>

#include "gameplay/Countdowntimer.h"
#include "gameplay/level_scene_fixture.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"

namespace engine::testing {
namespace {

// The HUD first shows its AdPanel, with the countdown on it, 90 s into the level.
class AdCountdown : public LevelSceneTest {
  protected:
    static constexpr double kFirstShowing = 90.0;

    // Runs to just after the panel appears.
    void untilShown() {
        // The extra half frame carries the clock clear of the 90 s mark, so rounding in the summed
        // frame times cannot leave it just short.
        seconds(kFirstShowing + kFrame / 2);
        ASSERT_TRUE(shown(hud().AdPanel));
    }
    Countdowntimer& countdown() const { return *hud().AdPanel->getComponent<Countdowntimer>(); }
    const std::string& text() const { return scene.countdownText->text(); }
};

TEST_F(AdCountdown, TheRemainingSecondsShowRoundedWithASpaceBeforeTheLastDigit) {
    startLevel("free", 0, 1);
    untilShown();
    struct Step {
        double after;  // seconds into the showing
        const char* text;
    };
    double at = 0.0;
    // The time left is rounded to the nearest second: 10 - 0.4 = 9.6 reads "1 0", 10 - 0.6 = 9.4
    // reads "0 9", and 10 - 9.9 = 0.1 reads "0 0".
    for (const Step& step :
         {Step{0.4, "1 0"}, Step{0.6, "0 9"}, Step{5.8, "0 4"}, Step{9.9, "0 0"}}) {
        seconds(step.after - at);
        at = step.after;
        EXPECT_EQ(text(), step.text) << step.after;
    }
}

TEST_F(AdCountdown, TheEndOfTheCountHoldsTheAdBreakThenShowsAnInterstitial) {
    testing_support::FakeAds& ads = addAds();
    startLevel("challange", 0, 1);
    int panelEvents = 0;
    const auto token = UiManagerObject::OnPanelAppear.addListener([&] { ++panelEvents; });
    untilShown();
    EXPECT_EQ(ads.count("loadInterstitialAD"), 2);  // the HUD's and the countdown's

    seconds(10.0);
    EXPECT_FALSE(shown(hud().AdPanel));
    EXPECT_TRUE(shown(hud().AdBrakepanel));
    EXPECT_EQ(text(), "0 0");
    seconds(1.45);
    EXPECT_TRUE(shown(hud().AdBrakepanel));
    EXPECT_EQ(ads.count("showInterstitialAD"), 0);
    seconds(0.1);
    EXPECT_FALSE(shown(hud().AdBrakepanel));
    EXPECT_EQ(panelEvents, 1);
    EXPECT_EQ(ads.count("showInterstitialAD"), 1);
    EXPECT_EQ(PrefsManager::GetInterInt(), 1);
    seconds(2.0);
    EXPECT_EQ(ads.count("loadInterstitialAD"), 3);

    // The panel comes back 90 s after the break and counts from the top again.
    seconds(87.9);
    // The break ended about 0.05 s before the checks above, so 0.05 + 2.0 + 87.9 = 89.95 s have
    // passed here, and 90.15 s after the next wait.
    EXPECT_FALSE(shown(hud().AdPanel));
    seconds(0.2);
    EXPECT_TRUE(shown(hud().AdPanel));
    EXPECT_FALSE(countdown().singlecall);
    EXPECT_EQ(text(), "1 0");
    EXPECT_EQ(ads.count("loadInterstitialAD"), 4);
    // The event is static and the listener refers to the local panelEvents, so it has to go before
    // the test returns.
    UiManagerObject::OnPanelAppear.removeListener(token);
}

TEST_F(AdCountdown, WithoutAFacadeTheCycleRunsWithoutInterstitials) {
    PrefsManager::SetInterInt(5);
    startLevel("free", 0, 1);
    untilShown();
    seconds(10.0);
    EXPECT_TRUE(shown(hud().AdBrakepanel));
    seconds(1.55);
    EXPECT_FALSE(shown(hud().AdBrakepanel));
    EXPECT_EQ(PrefsManager::GetInterInt(), 5);
    seconds(90.0);
    EXPECT_TRUE(shown(hud().AdPanel));
}

TEST_F(AdCountdown, HidingThePanelMidCountAndShowingItAgainRestartsAtTen) {
    startLevel("free", 0, 1);
    untilShown();
    seconds(6.0);
    EXPECT_EQ(text(), "0 4");
    hud().AdPanelOff();
    seconds(30.0);
    // Only 4 s of the count were left, so 30 s would have brought the break if a hidden panel went
    // on counting.
    EXPECT_FALSE(shown(hud().AdBrakepanel));
    hud().AdPanelOnFirstTime();
    EXPECT_FLOAT_EQ(countdown().currentime, 10.0f);
    seconds(9.9);
    EXPECT_TRUE(shown(hud().AdPanel));
    seconds(0.2);
    EXPECT_FALSE(shown(hud().AdPanel));
    EXPECT_TRUE(shown(hud().AdBrakepanel));
}

}  // namespace
}  // namespace engine::testing
