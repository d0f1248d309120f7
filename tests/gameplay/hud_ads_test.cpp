/*
 * Follows the HUD's ad calls, progression events, music and time scale through pausing, results
 * and leaving the level. A fake facade records calls by name, and the tests compare their counts
 * before and after each delay. Where ads matter it is added before startSession, because enabling
 * the HUD already makes calls. Pausing freezes the game, so the ad break has to be timed without
 * the time scale.
 */
#include "gameplay/session_fixture.h"
#include "platform/scene_loader.h"

namespace engine::testing {
namespace {

class HudAds : public SessionTest {};

TEST_F(HudAds, PausingShowsTheAdBreakAtOnceAndTheInterstitialASecondLater) {
    testing_support::FakeAds& ads = addAds();
    startSession("challange", 0, 1);
    seconds(1.0);
    // Drops the calls made while the session started, so the counts below come from the pause
    // alone.
    ads.calls.clear();

    hud().ShowPause();
    EXPECT_EQ(effects().clip().name, SoundManager::Instance->click.name);
    EXPECT_TRUE(shown(hud().Pause));
    EXPECT_TRUE(shown(hud().AdBrakepanel));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(shown(scene.navigationCanvas));

    // The time scale is 0 here, yet the break still ends between 0.95 s and 1.05 s, so its delay
    // must run on real time.
    seconds(0.95);
    EXPECT_TRUE(shown(hud().AdBrakepanel));
    EXPECT_EQ(ads.count("showInterstitialAD"), 0);
    seconds(0.1);
    EXPECT_FALSE(shown(hud().AdBrakepanel));
    EXPECT_EQ(ads.count("showInterstitialAD"), 1);
    EXPECT_EQ(PrefsManager::GetInterInt(), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // the game runs on behind the pause panel
    EXPECT_TRUE(shown(hud().Pause));
    seconds(2.0);
    EXPECT_EQ(ads.count("loadInterstitialAD"), 1);

    hud().Resume();
    EXPECT_FALSE(shown(hud().Pause));
    EXPECT_TRUE(shown(scene.navigationCanvas));
    EXPECT_EQ(ads.count("loadInterstitialAD"), 2);
}

TEST_F(HudAds, WithoutAFacadeTheAdBreakStillEndsTheFreezeAfterASecond) {
    // A stored 5 would change if the HUD counted an interstitial as shown; without a facade it has
    // to stay.
    PrefsManager::SetInterInt(5);
    startSession("challange", 0, 1);
    hud().ShowPauseNow();
    seconds(1.05);
    EXPECT_FALSE(shown(hud().AdBrakepanel));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PrefsManager::GetInterInt(), 5);  // nothing was shown
}

TEST_F(HudAds, EnablingTheHudShowsBannersAndPreloadsUnlessTheBootOneIsWaiting) {
    // With 1 stored the HUD preloads an interstitial on enabling; with 5 it asks for none.
    for (int pacing : {1, 5}) {
        testing_support::FakeAds& ads = addAds();
        PrefsManager::SetInterInt(pacing);
        startSession("free", 0, 1);
        EXPECT_EQ(ads.count("showBanner1"), 1);
        EXPECT_EQ(ads.count("showBanner2"), 1);
        EXPECT_EQ(ads.count("hideBigBanner"), 1);
        EXPECT_EQ(ads.count("loadInterstitialAD"), pacing == 5 ? 0 : 1) << pacing;
        // The fake is removed so that the next round adds its own and counts from zero.
        destroyImmediate(ads.gameObject());
    }
}

TEST_F(HudAds, ProgressionEventsCarryTheStoredModeAndLevel) {
    startSession("challange", 0, 2);
    frames(1);
    hud().ShowComplete();
    hud().ShowFail();
    startSession("free", 0, 4);
    frames(1);
    hud().ShowComplete();
    // The second session adds only its start: completing in free mode sends no event, so four
    // entries are expected and not five.
    EXPECT_EQ(progression(), (std::vector<std::string>{"start challange 2", "complete challange 2",
                                                       "fail challange 2", "start free 4"}));
}

TEST_F(HudAds, TheResultJinglesReplaceTheLoopingMusicAndFailFreezesTheGame) {
    startSession("challange", 0, 1);
    EXPECT_EQ(music().clip().name, SoundManager::Instance->BgSound.name);
    EXPECT_TRUE(music().loop());
    hud().ShowComplete();
    EXPECT_EQ(music().clip().name, SoundManager::Instance->LevelComplete.name);
    EXPECT_FALSE(music().loop());
    EXPECT_EQ(Time::timeScale(), 1.0f);  // completing leaves the game running

    // ShowComplete has just switched looping off, so it is put back on; otherwise the check after
    // ShowFail would pass without ShowFail doing anything.
    music().setLoop(true);
    hud().ShowFail();
    EXPECT_EQ(music().clip().name, SoundManager::Instance->levelFail.name);
    EXPECT_FALSE(music().loop());
    EXPECT_TRUE(shown(hud().Fail));
    EXPECT_FALSE(shown(hud().TimeBar));
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(HudAds, RestartAndHomeGoThroughTheSceneLoaderAndDropTheLateAdBreak) {
    struct Case {
        void (UiManagerObject::*leave)();
        const char* scene;
    };
    const Case cases[] = {{&UiManagerObject::Restart, "GamePlay"},
                          {&UiManagerObject::Home, "MenuScene"}};
    for (const Case& c : cases) {
        testing_support::FakeAds& ads = addAds();
        startSession("challange", 0, 1);
        // This reference turns empty when the old scene goes, which is checked below; hud() would
        // by then look up the current instance.
        const Ref<UiManagerObject> before = hud();
        // Starting from a frozen game makes the check for 1 prove that leaving restores the time
        // scale.
        Time::setTimeScale(0);
        (before.get()->*c.leave)();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(effects().clip().name, SoundManager::Instance->click.name);
        EXPECT_TRUE(shown(before->Loading));
        EXPECT_EQ(before->Loading->getComponentInChildren<SceneLoader>()->requestedScene(),
                  c.scene);
        EXPECT_EQ(ads.count("loadInterstitialAD"), 2);  // on enabling, and on leaving
        frames(1);
        EXPECT_EQ(scenes::active().name(), c.scene);
        EXPECT_FALSE(before);
        // Far longer than the one-second ad break, so an interstitial still pending from the old
        // HUD would have shown up by now.
        seconds(6.0);
        EXPECT_EQ(ads.count("showInterstitialAD"), 0) << c.scene;
        destroyImmediate(ads.gameObject());
    }
}

}  // namespace
}  // namespace engine::testing
