/*
 * Taps the buttons of the built HUD by name and checks the panels, coins, rewards and scenes that
 * follow, so the wiring from button to handler is tested along with the handler. tap looks for the
 * button under a given panel and returns false when it cannot be pressed, for example because the
 * panel is hidden. Tests therefore bring up the right panel first, and assert the tap before
 * checking its result. Rewarded offers take two steps: the tap records which reward is wanted, and
 * the fake facade then grants it.
 */
#include <gtest/gtest.h>

#include "driving/fpsDisplay.h"
#include "frontend/Data.h"
#include "gameplay/RCCButtons_Newe.h"
#include "gameplay/hornbtn.h"
#include "gameplay/session_fixture.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/scene_loader.h"
#include "platform/ui/text.h"
#include "platform/vehicle/driving_controls.h"

namespace engine::testing {
namespace {

// The shipped HUD's buttons, tapped as a player taps them.
class HudButtons : public SessionTest {};

TEST_F(HudButtons, PauseFreezesTheGameAndResumeGivesItBack) {
    startSession("free", 0, 1);
    ASSERT_TRUE(tap(hud().panels.TpsControle, "PauseButton"));
    EXPECT_TRUE(shown(hud().Pause));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(shown(hud().panels.TpsControle));
    EXPECT_FALSE(tap(hud().panels.TpsControle, "PauseButton")) << "hidden with the controls";

    ASSERT_TRUE(tap(hud().Pause, "ResumeButton"));
    EXPECT_FALSE(shown(hud().Pause));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown(hud().panels.TpsControle));
}

TEST_F(HudButtons, TheObjectivePanelIsDismissedAndTheControlsComeBack) {
    startSession("challange", 0, 1);
    // The objective panel comes up a little after the start and hides the controls, so the clock
    // has to pass that delay before the tap.
    seconds(0.6);
    ASSERT_TRUE(shown(hud().ObjectivePannel));
    ASSERT_FALSE(shown(hud().panels.TpsControle));
    ASSERT_TRUE(tap(hud().ObjectivePannel, "DismissButton"));
    EXPECT_FALSE(shown(hud().ObjectivePannel));
    EXPECT_TRUE(shown(hud().panels.TpsControle));
    EXPECT_TRUE(shown(scene.navigationCanvas));
}

TEST_F(HudButtons, TheRateUsPanelOpensFromThePauseAndClosesAgain) {
    startSession("free", 0, 1);
    ASSERT_TRUE(tap(hud().panels.TpsControle, "PauseButton"));
    ASSERT_TRUE(tap(hud().Pause, "RateUsButton"));
    EXPECT_TRUE(shown(hud().panels.RateUsPanel));
    ASSERT_TRUE(tap(hud().panels.RateUsPanel, "LaterButton"));
    EXPECT_FALSE(shown(hud().panels.RateUsPanel));
    EXPECT_TRUE(shown(hud().Pause)) << "back on the pause panel";
}

TEST_F(HudButtons, RefuellingAndThePhoneWorkFromTheirButtons) {
    startSession("free", 0, 1);
    PrefsManager::SetCoinsValue(1500);
    // An empty tank is what brings up the out-of-fuel panel, whose button is tapped next.
    hud().FillFuelbar(0.0f);
    ASSERT_TRUE(tap(hud().OutOfFuel, "RefuelButton"));
    // Refuelling costs 1000 coins: 1500 - 1000 = 500.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 500);
    EXPECT_FALSE(shown(hud().OutOfFuel));

    // MobileOnBtn is itself the button object, so it is clicked directly instead of being looked
    // up under a panel.
    ASSERT_TRUE(hud().MobileOnBtn->getComponent<ui::Button>()->click());
    EXPECT_TRUE(shown(hud().Mobile));
    EXPECT_FALSE(shown(hud().MobileOnBtn));
}

TEST_F(HudButtons, TheNitrousAndFuelOffersAskForTheirAdsAndGrantWithTheReward) {
    testing_support::FakeAds& ads = addAds();
    startSession("free", 0, 1);
    // The charges are set to zero before the driving controls are activated, and the frame after
    // that lets the nitrous offer appear.
    PrefsManager::SetNosCounter(0);
    hud().panels.CarControle->setActive(true);
    frames(1);
    ASSERT_TRUE(shown(hud().NosButton)) << "no charges left: the offer is up";
    ASSERT_TRUE(tap(hud().panels.CarControle, "NosButton"));
    EXPECT_EQ(Data::AdType, Data::kNitrousRefill);
    ads.grantReward();
    EXPECT_EQ(PrefsManager::GetNosCounter(), Data::kNitrousCharges);
    EXPECT_FALSE(shown(hud().NosButton));
    EXPECT_EQ(hud().NosCountText->text(), std::to_string(Data::kNitrousCharges));

    // 300 coins are less than the 1000 that refuelling costs, so only the ad can fill the tank
    // here, and the same 300 must be left afterwards.
    PrefsManager::SetCoinsValue(300);
    hud().FillFuelbar(0.0f);
    // The coin text is brought up to date by the next frame, not by the call that empties the
    // tank.
    frames(1);
    EXPECT_EQ(
        hud().OutOfFuel->transform().find("CoinBar")->gameObject().getComponent<ui::Text>()->text(),
        "300");
    ASSERT_TRUE(tap(hud().OutOfFuel, "FuelVideoButton"));
    EXPECT_EQ(Data::AdType, Data::kFullTank);
    EXPECT_TRUE(shown(hud().OutOfFuel)) << "nothing before the reward";
    ads.grantReward();
    EXPECT_FALSE(shown(hud().OutOfFuel));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 300);
}

TEST_F(HudButtons, EveryWayOutOfAPanelLoadsItsScene) {
    struct Case {
        void (UiManagerObject::*panel)();
        Ref<GameObject> UiManagerObject::*shownPanel;
        const char* button;
        const char* scene;
    };
    // Each row names the call that opens a panel, the member that holds the panel, the button to
    // tap and the scene to expect. NextButton must stay the last row, because the level check
    // after the loop reads what it stored.
    const Case cases[] = {
        {&UiManagerObject::ShowPauseNow, &UiManagerObject::Pause, "RestartButton", "GamePlay"},
        {&UiManagerObject::ShowPauseNow, &UiManagerObject::Pause, "HomeButton", "MenuScene"},
        {&UiManagerObject::ShowFail, &UiManagerObject::Fail, "RestartButton", "GamePlay"},
        {&UiManagerObject::ShowFail, &UiManagerObject::Fail, "HomeButton", "MenuScene"},
        {&UiManagerObject::ShowComplete, &UiManagerObject::Complete, "HomeButton", "MenuScene"},
        {&UiManagerObject::ShowComplete, &UiManagerObject::Complete, "NextButton", "GamePlay"},
    };
    for (const Case& c : cases) {
        startSession("challange", 0, 1);
        (hud().*c.panel)();
        seconds(2.5);  // a result panel shows its buttons once it has counted the coins
        // Taken before the tap, while the old HUD still exists, so that its loading panel can be
        // checked and its end seen once the scene has changed.
        const Ref<UiManagerObject> before = hud();
        ASSERT_TRUE(tap(hud().*c.shownPanel, c.button)) << c.button;
        EXPECT_TRUE(shown(before->Loading)) << c.button;
        frames(2);
        EXPECT_EQ(scenes::active().name(), c.scene) << c.button;
        EXPECT_FALSE(before) << c.button << ": the old scene is gone";
    }
    // Each round starts at level 1, so the last row's Next leaves 1 + 1 = 2.
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2) << "Next stored the next level";
}

TEST_F(HudButtons, TheDrivingSetsNitroStartsABurstAndTheHornSoundsWhileHeld) {
    startSession("free", 0, 1);
    // The nitro and horn buttons are under the driving controls, which are switched on here
    // without getting into a vehicle.
    hud().panels.CarControle->setActive(true);
    frames(1);
    auto& controls = *hud().panels.CarControle->getComponent<RCCButtons_Newe>();
    ASSERT_TRUE(tap(hud().panels.CarControle, "NitroButton"));
    EXPECT_TRUE(controls.Nos);

    auto& press = *hud()
                       .panels.CarControle->transform()
                       .find("HornButton")
                       ->gameObject()
                       .getComponent<DrivingButton>();
    const AudioSource& horn = *press.getComponent<hornbtn>()->horn;
    // The horn follows the pressed state and not a click, so the test sets and releases it by hand
    // where the other tests tap.
    press.setPressing(true);
    EXPECT_TRUE(horn.isPlaying());
    press.setPressing(false);
    EXPECT_FALSE(horn.isPlaying());
}

TEST_F(HudButtons, TheFrameReadoutShowsForTheFirstTenSeconds) {
    startSession("free", 0, 1);
    const fpsDisplay* readout = findFirstObjectOfType<fpsDisplay>();
    ASSERT_NE(readout, nullptr);
    // The checks fall at 9.9 s and 10.1 s, on either side of the ten-second limit. The component
    // is disabled then, so enabled() is what changes.
    seconds(9.9);
    EXPECT_TRUE(readout->enabled());
    seconds(0.2);
    EXPECT_FALSE(readout->enabled());
}

}  // namespace
}  // namespace engine::testing
