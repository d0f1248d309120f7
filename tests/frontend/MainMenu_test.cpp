/*
 * Runs the main menu through its settings, dialogs, links, daily rewards, banners and mode
 * choices. Each test opens the menu scene, acts by a tap or by calling the menu directly, and
 * compares what was stored with what the services and the screen show. What has to be there at
 * start, such as stored settings, the ad service or the application's identifier, is set before
 * the menu opens. The reward tests also raise the claim event themselves, to reach days the
 * calendar would not offer.
 */
#include "frontend/MainMenu.h"

#include <gtest/gtest.h>

#include <climits>

#include "frontend/IapPanel.h"
#include "frontend/PlayerSelection.h"
#include "frontend/menu_scene_fixture.h"
#include "platform/daily_reward.h"
#include "platform/engine/objects.h"
#include "platform/rendering/quality.h"
#include "platform/ui/slider.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"
#include "support/FakeAds.h"

namespace {

using testing_support::MenuSceneTest;

class MainMenuTest : public MenuSceneTest {
  protected:
    MainMenu& menu() { return *MainMenu::instance; }
    const char* qualityMark() {
        // The marks stand in the order of the stored quality: 0 is high, 1 is medium, 2 is low.
        // The first active mark wins, so if two are lit the earlier one is returned.
        for (const char* mark : {"HighMark", "MediumMark", "LowMark"}) {
            if (object(mark).activeSelf()) return mark;
        }
        return "none";
    }
    const char* controlMark() {
        // Same scheme for the controls: 0 is arrows, 1 is steering, 2 is tilt.
        for (const char* mark : {"ArrowMark", "SteeringMark", "TiltMark"}) {
            if (object(mark).activeSelf()) return mark;
        }
        return "none";
    }
};

TEST_F(MainMenuTest, StartRestoresTheStoredSettingsWithoutAClick) {
    struct Case {
        const char* name;
        // False leaves the prefs empty, so that row's numbers are the defaults: quality 2,
        // controls 0, full volume.
        bool stored;
        int quality;
        int controls;
        float volume;
        const char* qualityMark;
        const char* controlMark;
    };
    for (const Case& c : {Case{"fresh install", false, 2, 0, 1.0f, "LowMark", "ArrowMark"},
                          Case{"stored", true, 1, 2, 0.25f, "MediumMark", "TiltMark"},
                          Case{"muted", true, 0, 1, 0.0f, "HighMark", "SteeringMark"}}) {
        // Without this the fresh install row would only be right as long as it came first.
        prefs.deleteAll();
        if (c.stored) {
            PrefsManager::SetGameQuality(c.quality);
            PrefsManager::SetControlls(c.controls);
            PrefsManager::SetSound(c.volume);
        }
        // The click count runs on across the rows, so only the difference says whether opening the
        // menu clicked.
        const int clicksBefore = clicks();
        openMenu();
        EXPECT_EQ(clicks(), clicksBefore) << c.name;
        // The marks are C strings; this compares their text, where EXPECT_EQ would compare
        // pointers.
        EXPECT_STREQ(qualityMark(), c.qualityMark) << c.name;
        EXPECT_EQ(engine::Quality::level(), c.quality) << c.name;
        EXPECT_STREQ(controlMark(), c.controlMark) << c.name;
        EXPECT_EQ(PrefsManager::GetGameQuality(), c.quality) << c.name;
        EXPECT_EQ(PrefsManager::GetControlls(), c.controls) << c.name;
        EXPECT_FLOAT_EQ(services.listener.volume(), c.volume) << c.name;
        EXPECT_FLOAT_EQ(object("VolumeSlider").getComponent<engine::ui::Slider>()->value(),
                        c.volume)
            << c.name;
        EXPECT_FALSE(menu().isStart) << c.name;
    }
}

TEST_F(MainMenuTest, QualityAndControlButtonsCycleBothWaysWithTheirMarks) {
    openMenu();
    tap("SettingsButton");
    ASSERT_TRUE(shown("SettingsPanel"));
    struct Step {
        const char* button;
        int quality;
        int controls;
        const char* qualityMark;
        const char* controlMark;
    };
    // Each step starts from the result of the one before, so the order matters. Quality begins at
    // its default 2, wraps up to 0, and wraps back down from 0 to 2; controls wrap from 0 down to
    // 2 and up again.
    for (const Step& step : {Step{"QualityUp", 0, 0, "HighMark", "ArrowMark"},
                             Step{"QualityUp", 1, 0, "MediumMark", "ArrowMark"},
                             Step{"QualityDown", 0, 0, "HighMark", "ArrowMark"},
                             Step{"QualityDown", 2, 0, "LowMark", "ArrowMark"},
                             Step{"ControlsDown", 2, 2, "LowMark", "TiltMark"},
                             Step{"ControlsUp", 2, 0, "LowMark", "ArrowMark"},
                             Step{"ControlsUp", 2, 1, "LowMark", "SteeringMark"}}) {
        const int clicksBefore = clicks();
        tap(step.button);
        // Exactly one click: the tap must not sound twice, nor stay silent as it does when the
        // stored settings are restored.
        EXPECT_EQ(clicks(), clicksBefore + 1) << step.button;
        EXPECT_EQ(PrefsManager::GetGameQuality(), step.quality) << step.button;
        EXPECT_EQ(engine::Quality::level(), step.quality) << step.button;
        EXPECT_EQ(PrefsManager::GetControlls(), step.controls) << step.button;
        EXPECT_STREQ(qualityMark(), step.qualityMark) << step.button;
        EXPECT_STREQ(controlMark(), step.controlMark) << step.button;
    }
    tap("SettingsBack");
    EXPECT_FALSE(shown("SettingsPanel"));
}

TEST_F(MainMenuTest, TheVolumeSliderFollowsThePointerAndMuteKeepsTheVolume) {
    openMenu();
    tap("SettingsButton");
    const engine::Vector2 centre = centreOf("VolumeSlider");
    const float width = 500.0f;  // the slider's width in the data, on a 1920 x 1080 screen
    // A quarter of the width left of the centre is 125 pixels from the left edge, which is 0.25 of
    // the slider. The pointer is held for two frames before it is let go.
    services.pointer.press({centre.x - width / 4, centre.y});
    frames(2);
    services.pointer.release();
    frames(1);
    EXPECT_NEAR(PrefsManager::GetSound(), 0.25f, 1e-4f);
    EXPECT_NEAR(services.listener.volume(), 0.25f, 1e-4f);

    // Mute stores 0 and switches the audio source off, but the listener stays at 0.25.
    tap("MuteButton");
    EXPECT_EQ(PrefsManager::GetSound(), 0.0f);
    EXPECT_NEAR(services.listener.volume(), 0.25f, 1e-4f);
    EXPECT_FALSE(sound->getComponent<engine::AudioSource>()->enabled());
    tap("UnmuteButton");
    // Unmuting stores full volume, not the 0.25 from before.
    EXPECT_EQ(PrefsManager::GetSound(), 1.0f);
    EXPECT_TRUE(sound->getComponent<engine::AudioSource>()->enabled());
}

TEST_F(MainMenuTest, TheQuitDialogQuitsOnYesAndClosesOnNo) {
    openMenu();
    tap("QuitButton");
    EXPECT_TRUE(shown("ExitDialog"));
    // The dialog's backdrop keeps the menu beneath from being pressed.
    tap("GarageButton");
    EXPECT_FALSE(shown("GarageCanvas"));
    tap("NoButton");
    EXPECT_FALSE(shown("ExitDialog"));
    // Closing with No must not ask for the quit; only the second round, ended with Yes, does.
    EXPECT_FALSE(services.application.quitRequested());
    tap("QuitButton");
    tap("YesButton");
    EXPECT_TRUE(services.application.quitRequested());
}

TEST_F(MainMenuTest, LinksOpenEscapedStorePagesAndNothingElse) {
    // The space, ampersand and equals sign must come out as %20, %26 and %3D. Left as they are,
    // the ampersand would end the id and start a second parameter.
    services.application.setIdentifier("com.studio.drive game&id=other");
    openMenu();
    tap("RateUsButton");
    tap("RateNowButton");
    tap("MoreGamesButton");
    tap("PrivacyButton");
    tap("ReadPolicyButton");
    tap("AcceptPolicyButton");
    // Six taps open three pages. The whole list is compared, so an extra page or another order
    // fails too.
    EXPECT_EQ(services.application.openedUrls(),
              (std::vector<std::string>{
                  "https://store.drivegame.example/store/apps/details?id="
                  "com.studio.drive%20game%26id%3Dother",
                  "https://store.drivegame.example/store/apps/developer?id=Drive+Game+Studio",
                  "https://drivegame.example/privacy"}));
    EXPECT_EQ(PrefsManager::GetPrivacyPolicy(), 1);
    EXPECT_FALSE(shown("PrivacyPanel"));

    // An address of another scheme is refused with a log line, and the count of opened pages stays
    // at three.
    menu().developerPage = "intent://launch#Intent;end";
    tap("MoreGamesButton");
    EXPECT_EQ(services.application.openedUrls().size(), 3u);
    EXPECT_TRUE(log.contains("not opening the developer page"));
}

TEST_F(MainMenuTest, DailyClaimsPayEachDayAndSaturateNearTheCoinLimit) {
    openMenu();
    struct Claim {
        int day;
        int coins;
    };
    // Day 7 pays no coins because its prize is a vehicle, checked after the loop. Days 0 and 8 lie
    // outside the week and pay nothing.
    for (const Claim& c :
         {Claim{1, 1000}, Claim{2, 2000}, Claim{3, 5000}, Claim{4, 10000}, Claim{5, 15000},
          Claim{6, 25000}, Claim{0, 0}, Claim{8, 0}, Claim{7, 0}}) {
        // Set back for each claim, so the sum checks one day's pay alone.
        PrefsManager::SetCoinsValue(100);
        engine::DailyRewardScreen::onClaimPrize.invoke(c.day);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 100 + c.coins) << "day " << c.day;
    }
    // The day 7 prize is vehicle 3, which also becomes the last one unlocked.
    EXPECT_EQ(PrefsManager::GetPlayerState(3), 1);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 3);
    EXPECT_TRUE(log.contains("Day=7"));

    // Day 6 pays 25000, far more than the 500 left below the limit. A plain signed addition would
    // overflow, so the balance has to stop at INT_MAX.
    PrefsManager::SetCoinsValue(INT_MAX - 500);
    engine::DailyRewardScreen::onClaimPrize.invoke(6);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), INT_MAX);

    // Only the enabled menu hears a claim.
    PrefsManager::SetCoinsValue(0);
    menu().setEnabled(false);
    engine::DailyRewardScreen::onClaimPrize.invoke(1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
}

TEST_F(MainMenuTest, TheDailyRewardScreenOfTheMenuPaysTodaysDayOnce) {
    openMenu(true);
    ASSERT_TRUE(shown("DailyRewardPanel"));
    EXPECT_EQ(text("DailyRewardDay"), "Day 1");
    tap("ClaimButton");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_FALSE(shown("DailyRewardPanel"));
    // The day is already claimed, so asking for the panel again must not bring it back.
    tap("DailyRewardButton");
    EXPECT_FALSE(shown("DailyRewardPanel"));

    // Moving on one day offers day 2, and its 2000 on top of the first 1000 makes 3000.
    services.calendar.moveBy(1);
    openMenu(true);
    EXPECT_EQ(text("DailyRewardDay"), "Day 2");
    tap("ClaimButton");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 3000);
}

TEST_F(MainMenuTest, TheDoubleDailyRewardComesWithTheRewardedAdOncePerDay) {
    testing_support::FakeAds& ads = installAds();
    openMenu(true);
    tap("ClaimDoubleButton");
    // The tap only asks for the ad. Nothing is paid and the panel stays up until the reward comes.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_TRUE(shown("DailyRewardPanel"));
    ads.grantReward();
    // Twice the 1000 of day 1.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2000);
    EXPECT_FALSE(shown("DailyRewardPanel"));
    EXPECT_EQ(services.analytics.events().back().value("placement", ""), "Get_Close 2X");
    // A second reward of the same day, however it comes, pays nothing more.
    ads.rewardFills = true;
    // Asks for the ad through the panel's component, since the daily reward panel with its button
    // has closed.
    MainMenu::instance->gameObject().getComponent<IapPanel>()->ShowRewardedAd(14);
    ads.grantReward();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2000);
}

TEST_F(MainMenuTest, TheMenuPutsTheBannersUpAndPreloadsUnlessTheBootDid) {
    testing_support::FakeAds& ads = installAds();
    openMenu();
    // The full list is compared, so order counts and so does each call that must not happen.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"showBanner1", "showBanner2", "hideBigBanner",
                                                   "loadInterstitialAD"}));
    ads.calls.clear();
    // With 5 stored the interstitial is not loaded again; the three banner calls stay the same.
    PrefsManager::SetInterInt(5);
    openMenu();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"showBanner1", "showBanner2", "hideBigBanner"}));
}

TEST_F(MainMenuTest, LevelModeFromTheMenuStoresTheListAndOnlyListOneMovesOn) {
    openMenu();
    menu().ModeSelected(0);
    EXPECT_EQ(PrefsManager::GetGameMode(), PrefsManager::LevelModeValue);
    EXPECT_EQ(PrefsManager::GetLevelMode(), 0);
    // List 0 is stored but the menu stays up; list 1 below moves on to the level selection.
    EXPECT_TRUE(shown("MainMenuCanvas"));
    menu().ChallangeMode(1);
    EXPECT_EQ(PrefsManager::GetLevelMode(), 1);
    EXPECT_FALSE(shown("MainMenuCanvas"));
    EXPECT_TRUE(shown("LevelSelectionCanvas"));
    menu().FreeMode(7);
    EXPECT_EQ(PrefsManager::GetGameMode(), PrefsManager::DefaultModeValue);
}

TEST_F(MainMenuTest, AMenuWithoutTheTaggedAudioObjectMutesNothingAndSaysSo) {
    openMenu();
    // The tag is taken away after the menu has started, so the mute press itself has to cope with
    // not finding the object.
    sound->gameObject().setTag("Untagged");
    tap("SettingsButton");
    tap("MuteButton");
    // The choice is stored all the same, although the audio source stays on.
    EXPECT_EQ(PrefsManager::GetSound(), 0.0f);
    EXPECT_TRUE(sound->getComponent<engine::AudioSource>()->enabled());
    EXPECT_TRUE(log.contains("no object tagged SoundManager"));
}

}  // namespace
