#include "state/Splash.h"

#include <gtest/gtest.h>

#include "ads/Fw_appOpenHandler.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "runtime/engine/log_capture.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

using testing_support::FakeAds;

// Scene 0 is the splash with its loading screen; scene 1 the menu, unless a
// test leaves it out. Objects kept across loads stand for the ad package.
class SplashTest : public testing_support::GameTest {
  protected:
    void registerScenes(bool withMenu = true) {
        engine.registerScene("Splash", [] {
            engine::GameObject& screen = engine::createObject("SplashScreen");
            engine::GameObject& loading = engine::createObject("Loading", &screen.transform());
            screen.addComponent<Splash>().sceneLoader = loading.addComponent<engine::SceneLoader>();
        });
        if (withMenu) engine.registerScene("MenuScene", [] { engine::createObject("Menu"); });
    }
    template <class T>
    T& survivor(const char* name) {
        engine::GameObject& object = engine::createObject(name);
        engine::keepAcrossSceneLoads(object);
        return object.addComponent<T>();
    }
    // Game time from the splash's start until the menu is in.
    double bootToMenu() {
        engine::scenes::loadAsync(0);
        frames(1);
        const double started = engine::Time::time();
        const bool reached = engine.runUntil(
            [] { return engine::scenes::active().name() == "MenuScene"; }, 5.0, kFrame);
        return reached ? engine::Time::time() - started : -1;
    }

    engine::LogCapture log;
};

TEST_F(SplashTest, TheMenuComesAtPointFourSecondsWithOrWithoutAnAdFacade) {
    registerScenes();
    const double menuAt = bootToMenu();
    EXPECT_NEAR(menuAt, 0.4 + kFrame, 1.5 * kFrame);
    EXPECT_FALSE(prefs.hasKey(PrefsManager::LoadInt.key));
    EXPECT_FALSE(log.contains("Find Ads Called Done loading"));

    FakeAds& ads = survivor<FakeAds>("Mediation");
    // The fake never finishes a load: the menu does not wait for one.
    EXPECT_NEAR(bootToMenu(), menuAt, 1e-9);
    EXPECT_EQ(ads.calls, std::vector<std::string>{"loadInterstitialAD"});
    EXPECT_EQ(PrefsManager::GetInterInt(), 5);
    EXPECT_TRUE(log.contains("Find Ads Called Done loading"));
}

TEST_F(SplashTest, AnalyticsStartsWhenTheSplashIsCreatedAndTheSleepTimeOutFollowsTheDisplay) {
    registerScenes();
    services.screen.setRefreshRate(59.94);
    engine::scenes::loadAsync(0);
    frames(1);
    ASSERT_FALSE(services.analytics.events().empty());
    EXPECT_EQ(services.analytics.events()[0]["event"], "initialize");
    EXPECT_EQ(services.screen.sleepTimeout(), 59);
}

// Parameter: whether the menu scene exists to replace the splash before 6 s.
class SplashAppOpenTest : public SplashTest, public ::testing::WithParamInterface<bool> {};

// The load is scheduled on the app-open controller, which lives on: the menu
// replacing the splash 0.4 s in must not drop the first load.
TEST_P(SplashAppOpenTest, TheAppOpenLoadComesAtSixSecondsWhicheverSceneIsUp) {
    const bool menuReplacesSplash = GetParam();
    registerScenes(menuReplacesSplash);
    survivor<Fennwick_Mediation::Fw_appOpenHandler>("AppOpen");
    engine::scenes::loadAsync(0);
    frames(1);
    seconds(5.9);
    EXPECT_FALSE(log.contains("Loading the app open ad."));
    seconds(0.2);
    EXPECT_EQ(log.count("Loading the app open ad."), 1);
    EXPECT_EQ(engine::scenes::active().name(), menuReplacesSplash ? "MenuScene" : "Splash");
}

INSTANTIATE_TEST_SUITE_P(MenuLoaded, SplashAppOpenTest, ::testing::Values(true, false));

}  // namespace
