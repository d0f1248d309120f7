/*
 * Times the loading overlay from the moment it shows until it closes, with a fake ad service
 * recording each call. The first test starts a real level, so the overlay has to outlive the scene
 * change; startLevelOne must run before until, because it sets the moment the times count from.
 * The second switches the overlay on twice inside the menu to see that nothing carries over from
 * one showing to the next.
 */
#include "frontend/LoadingScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/menu_scene_fixture.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/slider.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"

namespace {

using testing_support::MenuSceneTest;

class LoadingScreenTest : public MenuSceneTest {
  protected:
    LoadingScreenTest() : ads(&installAds()) {}
    // The first level, started from its button.
    void startLevelOne() {
        openMenu();
        tap("GarageButton");
        tap("PlayButton");
        tap("LevelModeButton");
        frames(1);
        // Opening the menu makes ad calls of its own; clearing them here leaves only those of the
        // loading.
        ads->calls.clear();
        tap("Level1");
        shownAt = engine::Time::time();
    }
    engine::GameObject* overlay() { return engine::findByName("Loading"); }
    bool exists(const std::string& name) {
        bool found = false;
        engine::detail::forEachLiveObject([&](engine::GameObject& object) {
            found = object.name() == name;
            // Returning false ends the walk at the match, so a later object cannot overwrite the
            // result.
            return !found;
        });
        return found;
    }
    bool adBreakShown() {
        engine::GameObject* panel = engine::findByName("LoadingAdBreak");
        // The panel may be gone with its overlay; that counts as not shown.
        return panel && panel->activeInHierarchy();
    }
    // Runs until `seconds` after the overlay showed.
    void until(double seconds) {
        // Measured from the showing, not from the last call, so until(3.1) after until(3.0) runs
        // just the tenth between them.
        engine.runUntil([&] { return engine::Time::time() - shownAt >= seconds; }, 20.0, kFrame);
    }

    testing_support::FakeAds* ads;
    double shownAt = 0.0;
};

TEST_F(LoadingScreenTest, TheBarFillsOverTheLoadAndRunsOneAdBreakAtSevenTenths) {
    startLevelOne();
    EXPECT_EQ(ads->count("showBigBannerAD:4"), 1);
    EXPECT_EQ(ads->count("hideBanner1"), 1);
    frames(2);
    ASSERT_EQ(engine::scenes::active().name(), "GamePlay");
    ASSERT_NE(overlay(), nullptr) << "the overlay goes on over the new scene";
    const auto* bar = overlay()->getComponentInChildren<engine::ui::Slider>(true);
    until(2.0);
    EXPECT_NEAR(bar->value(), 2.0f * LoadingScreen::kFillRate, 0.01f);
    until(3.0);
    EXPECT_FALSE(adBreakShown());
    until(3.1);  // 0.7 / 0.23 = 3.04 s
    EXPECT_TRUE(adBreakShown());
    EXPECT_EQ(ads->count("showInterstitialAD"), 0) << "the panel's second comes first";
    // The break starts at about 3.04 s and lasts one second, so it is over by 4.04 s.
    until(4.1);
    EXPECT_FALSE(adBreakShown());
    EXPECT_EQ(ads->count("showInterstitialAD"), 1);
    EXPECT_EQ(PrefsManager::GetInterInt(), 1);
    // At 0.23 a second the bar is full after about 4.35 s.
    until(4.5);
    EXPECT_EQ(overlay(), nullptr) << "closed once full";
    frames(1);
    EXPECT_FALSE(exists("LoadingCanvas")) << "its canvas goes with it";
    // Well past closing, the count must still be one.
    until(10.0);
    EXPECT_EQ(ads->count("showInterstitialAD"), 1);
}

TEST_F(LoadingScreenTest, EachShowingRestartsTheBarAndHasItsOwnBreak) {
    openMenu();
    ads->calls.clear();
    engine::GameObject& loading = object("Loading");
    auto* bar = loading.getComponentInChildren<engine::ui::Slider>(true);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        loading.setActive(true);
        EXPECT_EQ(bar->value(), 0.0f);
        // Longer than the 4.35 s a full bar takes, so the overlay has closed itself before the
        // next showing.
        seconds(5.0);
        EXPECT_FALSE(loading.activeSelf());
        EXPECT_EQ(ads->count("showInterstitialAD"), showing);
    }
    EXPECT_TRUE(exists("LoadingCanvas")) << "still in the scene it was shown in";
    EXPECT_EQ(ads->count("hideBigBanner"), 4) << "at each break and each close";
}

}  // namespace
