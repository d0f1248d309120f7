/*
 * Drives the HUD inside running sessions and checks what its calls leave behind: which panels are
 * up, what progress and coins are stored, which scene is active and how fast time runs. A case
 * usually starts a session with a mode, list and level, calls the HUD, then reads its panels and
 * PrefsManager. Stored values survive the start of a session, so each table sets the ones it
 * depends on. The timed tests step the clock to just before and just after a moment.
 */
#include "gameplay/session_fixture.h"

namespace engine::testing {
namespace {

class Hud : public SessionTest {
  protected:
    // The tables below use levels up to 12, so the count is set before any session starts.
    Hud() { game.levels = 12; }
};

TEST_F(Hud, CompletingALevelUnlocksTheNextOnlyFromTheHighestOpenOne) {
    struct Case {
        const char* mode;
        int list;
        int level;
        int unlocked;
        int snowUnlocked;
        int unlockedAfter;
        int snowUnlockedAfter;
    };
    const Case cases[] = {
        {"challange", 0, 5, 5, 1, 6, 1},  // the highest open level opens the next
        {"challange", 0, 4, 5, 1, 5, 1},  // a replay opens nothing
        {"challange", 1, 3, 1, 3, 1, 4},  // the second list keeps its own count
        {"challange", 2, 3, 3, 3, 3, 3},  // other lists open nothing
        {"free", 0, 5, 5, 5, 5, 5},       // free mode opens nothing
    };
    for (const Case& c : cases) {
        // Both counts are stored in every row, so a change to the wrong one shows up too: in the
        // third row the snow count goes from 3 to 4 while the first must stay at 1.
        PrefsManager::SetLevelLocking(c.unlocked);
        PrefsManager::SetSnowLevelLocking(c.snowUnlocked);
        startSession(c.mode, c.list, c.level);
        hud().ShowComplete();
        EXPECT_TRUE(shown(hud().Complete));
        EXPECT_FALSE(shown(hud().TimeBar));
        EXPECT_EQ(PrefsManager::GetLevelLocking(), c.unlockedAfter) << c.mode << c.list;
        EXPECT_EQ(PrefsManager::GetSnowLevelLocking(), c.snowUnlockedAfter) << c.mode << c.list;
    }
}

TEST_F(Hud, NextReloadsTheSceneWhileLevelsRemainAndLeavesItAfterTheLast) {
    struct Case {
        int level;
        const char* scene;
    };
    const Case cases[] = {{8, "GamePlay"}, {9, "MenuScene"}, {12, "MenuScene"}};
    for (const Case& c : cases) {
        startSession("challange", 0, 1);
        // Written after the session has started at level 1, which shows that Next works from the
        // stored level: with 8 stored it stores 9 and GamePlay comes up again, with 9 stored it
        // stores 10 and the menu comes up.
        PrefsManager::SetCurrentLevel(c.level);
        hud().Next();
        EXPECT_TRUE(shown(hud().Loading));
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), c.level + 1);
        // The scene load needs a frame to finish, so the Loading panel is checked before it and
        // the active scene after it.
        frames(1);
        EXPECT_EQ(scenes::active().name(), c.scene) << "from level " << c.level;
    }
}

TEST_F(Hud, RefuellingCostsMoreThanAThousandCoinsOrShowsTheNoticeForFourSeconds) {
    struct Case {
        int coins;
        int after;
        bool notice;
    };
    // The balance must exceed the price of 1000: exactly 1000 is refused and kept, while 1001 pays
    // and leaves 1.
    const Case cases[] = {{1000, 1000, true}, {1001, 1, false}, {0, 0, true}, {5000, 4000, false}};
    for (const Case& c : cases) {
        startSession("free", 0, 1);
        PrefsManager::SetCoinsValue(c.coins);
        hud().FillFuelbar(0.0f);
        EXPECT_TRUE(shown(hud().OutOfFuel));
        hud().FillFuelTank();
        // The panel closes whether or not the coins were enough; a refusal shows only in the
        // notice.
        EXPECT_FALSE(shown(hud().OutOfFuel));
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.after) << c.coins;
        EXPECT_EQ(shown(hud().error), c.notice) << c.coins;
        seconds(4.1);
        EXPECT_FALSE(shown(hud().error)) << c.coins;
    }
}

TEST_F(Hud, TheObjectivePanelFollowsTheModeAndList) {
    struct Case {
        const char* mode;
        int list;
        bool panel;
        bool controlsHidden;
    };
    const Case cases[] = {
        {"free", 0, false, false},
        {"challange", 0, true, true},
        {"challange", 1, false, false},
        {"Free", 1, false, false},
    };
    for (const Case& c : cases) {
        startSession(c.mode, c.list, 1);
        // Starting from the opposite state proves that ShowObjective sets the panel both ways: on
        // list 1 it has to take down a panel that is already up.
        hud().ObjectivePannel->setActive(!c.panel);
        // Half speed is neither stopped nor normal, so the final check for 1.0 passes only if the
        // time scale was written after this.
        Time::setTimeScale(0.5f);
        hud().ShowObjective("Reach the bridge");
        EXPECT_EQ(hud().ObjectiveText->text(), "Reach the bridge");
        EXPECT_EQ(shown(hud().ObjectivePannel), c.panel) << c.mode << c.list;
        EXPECT_EQ(!shown(hud().panels.TpsControle), c.controlsHidden) << c.mode << c.list;
    }
    // The player confirms the panel: the game runs and the HUD is back.
    hud().ObjectivePannel->setActive(true);
    hud().HideObjectivePannel();
    EXPECT_FALSE(shown(hud().ObjectivePannel));
    EXPECT_TRUE(shown(scene.navigationCanvas));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Hud, TheCoverGoesAtThreeSecondsAndTheFirstAdCountdownComesAtNinety) {
    startSession("free", 0, 1);
    seconds(2.9);
    EXPECT_TRUE(shown(hud().blankimage));
    seconds(0.2);
    EXPECT_FALSE(shown(hud().blankimage));
    // 2.9 + 0.2 + 86.8 comes to 89.9 seconds, just short of ninety; the next step ends at 90.1.
    seconds(86.8);
    EXPECT_FALSE(shown(hud().AdPanel));
    seconds(0.2);
    EXPECT_TRUE(shown(hud().AdPanel));
}

TEST_F(Hud, APauseHoldsTheFirstAdCountdownBackForItsAdBreak) {
    startSession("free", 0, 1);
    seconds(30.0);
    hud().ShowPauseNow();
    // The ad break lets the game run again after one second of real time, so at
    // 90.5 s of real time only 89.5 s of game time have passed.
    seconds(60.5);
    EXPECT_FALSE(shown(hud().AdPanel));
    // This makes 90.1 seconds of game time. The countdown then appears with the pause panel still
    // up.
    seconds(0.6);
    EXPECT_TRUE(shown(hud().AdPanel));
    EXPECT_TRUE(shown(hud().Pause));
}

TEST_F(Hud, SmallButtons) {
    startSession("free", 0, 1);
    hud().Mob_On();
    EXPECT_TRUE(shown(hud().Mobile));
    EXPECT_FALSE(shown(hud().MobileOnBtn));

    int drifts = 0;
    hud().Driftbutton->onClick.addListener([&] { ++drifts; });
    // PressButton raises onClick itself, so the listener runs once even though the button does not
    // accept input.
    hud().Driftbutton->setInteractable(false);
    hud().PressButton();
    EXPECT_EQ(drifts, 1);
}

}  // namespace
}  // namespace engine::testing
