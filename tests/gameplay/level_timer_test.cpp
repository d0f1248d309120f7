/*
 * Runs the level timer in the built scene, from choosing its limit through the countdown and the
 * red warning to extra time and time up. startTimer passes a function that fills in the
 * TimeController while the scene is being built, so the values are there before the timer starts.
 * The tests then step time and read the component, its texts and the HUD. The flags isTimeOver and
 * isGamePaused are static and outlast a scene, and starting a timer clears both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/TimeController.h"
#include "gameplay/level_scene_fixture.h"
#include "platform/animator.h"
#include "platform/engine/time.h"
#include "runtime/engine/log_capture.h"
#include "state/SoundManager.h"

namespace engine::testing {
namespace {

// The HUD's timer: the countdown text with its pulse, the time-up message and
// the extra-time offer.
class LevelTimer : public LevelSceneTest {
  protected:
    // `limits` is the level table; `own` the value set on the component.
    void startTimer(const std::string& mode, int list, int level, std::vector<int> limits,
                    float own, int minute = 60) {
        // The values are captured by copy because the fixture keeps this function after startTimer
        // has returned.
        startLevel(mode, list, level, [this, limits, own, minute] {
            timer = scene.hud->TimeBar->getComponent<TimeController>();
            timer->timeToCompleteLevels = limits;
            timer->timeToCompleteLevel = own;
            timer->DivisionValue = minute;
            // Set both ways by the first test, to tell a timer that hides the offer from one that
            // leaves it alone.
            timer->getTimeButton->setActive(offerShownAtStart);
        });
    }
    TimeController& clock() const { return *timer; }
    ui::Text& counter() const { return *timer->timecounterText; }
    ui::Text& timeUp() const { return *timer->TimeUptext; }

    Ref<TimeController> timer;
    bool offerShownAtStart = false;
};

TEST_F(LevelTimer, TheLimitComesFromTheLevelTableOnlyInLevelModeOnListZero) {
    enum class Offer { Shown, Hidden, Untouched };
    struct Case {
        const char* mode;
        int list;
        float expected;
        Offer offer;
        bool counting;  // a free ride puts its timer away before the first step
    };
    // "Free" is the stored default: neither level nor free mode.
    for (const Case& c : {Case{"challange", 0, 120.0f, Offer::Shown, true},
                          Case{"challange", 1, 30.0f, Offer::Untouched, true},
                          Case{"free", 0, 30.0f, Offer::Hidden, false},
                          Case{"Free", 0, 30.0f, Offer::Untouched, true}}) {
        for (bool offeredBefore : {false, true}) {
            // Both flags start out wrong, so the checks below prove that the new timer clears
            // them.
            TimeController::isTimeOver = true;
            TimeController::isGamePaused = true;
            offerShownAtStart = offeredBefore;
            startTimer(c.mode, c.list, 2, {90, 120}, 30.0f);
            // Level 2 takes the second table entry, 120, and the other rows keep the component's
            // 30. The frame run by startLevel has already been taken off a counting timer; a free
            // ride's timer is inactive by then and has lost nothing.
            EXPECT_NEAR(clock().timeToCompleteLevel, c.expected - (c.counting ? kFrame : 0.0), 1e-3)
                << c.mode << c.list;
            // An untouched offer must keep the state it was given, which only trying both states
            // can show.
            const bool offered =
                c.offer == Offer::Untouched ? offeredBefore : c.offer == Offer::Shown;
            EXPECT_EQ(shown(clock().getTimeButton), offered) << c.mode << c.list << offeredBefore;
            EXPECT_FALSE(TimeController::isTimeOver);
            EXPECT_FALSE(TimeController::isGamePaused);
        }
    }
}

TEST_F(LevelTimer, ALevelBeyondTheTableKeepsTheComponentsOwnLimit) {
    // Two entries cover levels 1 and 2, so 3 lies just above the table and 0 just below it.
    for (int level : {3, 0}) {
        LogCapture log;
        startTimer("challange", 0, level, {90, 120}, 45.0f);
        EXPECT_TRUE(log.contains("TimeController: level " + std::to_string(level) +
                                 " has no time limit (timeToCompleteLevels holds 2)"));
        EXPECT_NEAR(clock().timeToCompleteLevel, 45.0f - kFrame, 1e-3);
        // Still the full 45 although a frame has gone from the value, because the text is written
        // before the step.
        EXPECT_EQ(counter().text(), "00:45");
    }
}

TEST_F(LevelTimer, TheDisplayShowsMinutesAndSecondsLeftBeforeTheFramesStep) {
    struct Case {
        float remaining;
        const char* text;
    };
    // Fractions are dropped, not rounded: 69.5 is one minute and 9 seconds, and 0.4 already reads
    // 00:00 with time still left.
    for (const Case& c :
         {Case{90.0f, "01:30"}, Case{69.5f, "01:09"}, Case{9.99f, "00:09"}, Case{0.4f, "00:00"}}) {
        // List 1 ignores the level table, so the value given here is the one that counts down.
        startTimer("challange", 1, 1, {}, c.remaining);
        EXPECT_EQ(counter().text(), c.text) << c.remaining;
        EXPECT_EQ(clock().Minutes * 60 + clock().Seconds, static_cast<int>(c.remaining));
    }
}

TEST_F(LevelTimer, ANonPositiveMinuteLengthFallsBackToSixty) {
    LogCapture log;
    startTimer("challange", 1, 1, {}, 75.0f, 0);
    EXPECT_TRUE(log.contains("TimeController: DivisionValue 0 is not positive; using 60"));
    // 75 seconds split by the fallback of 60 gives one minute and 15 seconds.
    EXPECT_EQ(counter().text(), "01:15");
}

TEST_F(LevelTimer, APausedCountdownStandsStill) {
    startTimer("challange", 0, 1, {90}, 0.0f);
    // Has to come after startTimer, which would clear it.
    TimeController::isGamePaused = true;
    const float left = clock().timeToCompleteLevel;
    seconds(5.0);
    EXPECT_EQ(clock().timeToCompleteLevel, left);
    // The flag is static, so it is put back before other tests run.
    TimeController::isGamePaused = false;
}

TEST_F(LevelTimer, TheTextTurnsRedInTheLastFifteenSecondsUnlessWarningsAreOff) {
    struct Case {
        const char* mode;
        bool playerWarning;
        bool red;
    };
    for (const Case& c : {Case{"challange", false, true}, Case{"challange", true, false},
                          Case{"free", false, false}}) {
        startTimer(c.mode, 0, 1, {20}, 20.0f);
        // True switches the red warning off. In the free row it stays black because the timer is
        // put away at the start.
        clock().isplayerwarning = c.playerWarning;
        // Leaves about 15.1 seconds of the twenty; the next step goes below fifteen.
        seconds(4.9);
        EXPECT_EQ(counter().color(), Color::black()) << c.mode;
        seconds(0.2);
        EXPECT_EQ(counter().color(), c.red ? Color::red() : Color::black()) << c.mode;
    }
}

// The offer's buttons ask for a rewarded ad; the time comes with the reward.
TEST_F(LevelTimer, ExtraTimeIsAddedOnceThroughTheOfferAndEndsTheWarning) {
    struct Case {
        const char* button;
        const char* show;
        float added;
    };
    for (const Case& c : {Case{"TwoMinutesButton", "showRewardVideo", 120.0f},
                          Case{"OneMinuteButton", "showRewardInt", 60.0f}}) {
        testing_support::FakeAds& ads = addAds();
        startTimer("challange", 0, 1, {20}, 0.0f);
        // The timer sound is started by hand so that the reward has a loop to end.
        SoundManager::Instance->PlayTimmerSound();
        // About ten seconds are left, inside the warning range, so there is a red text for the
        // reward to clear.
        seconds(10.0);
        ASSERT_EQ(counter().color(), Color::red());
        ASSERT_TRUE(shown(clock().getTimeButton));
        const float left = clock().timeToCompleteLevel;

        ASSERT_TRUE(tap(clock().getTimeButton, c.button));
        EXPECT_EQ(ads.count(c.show), 1) << c.button;
        EXPECT_EQ(clock().timeToCompleteLevel, left) << "nothing before the reward";
        // The tap only asks for the ad; the time, the black text and the hidden offer all follow
        // from this call.
        ads.grantReward();
        EXPECT_NEAR(clock().timeToCompleteLevel, left + c.added, 1e-4);
        EXPECT_EQ(counter().color(), Color::black());
        EXPECT_FALSE(counter().getComponent<Animator>()->enabled());
        EXPECT_FALSE(shown(clock().getTimeButton));
        EXPECT_FALSE(SoundManager::Instance->resource->getComponent<AudioSource>()->loop());

        // Black for the rest of the level, also when it runs low again.
        seconds(c.added + 6.0);
        EXPECT_LT(clock().timeToCompleteLevel, TimeController::kWarningSeconds);
        EXPECT_EQ(counter().color(), Color::black());
        // Removed at once so that the next row works with its own ad object alone.
        destroyImmediate(ads.gameObject());
    }
}

TEST_F(LevelTimer, WithoutAnAdFacadeTheOfferGivesNothing) {
    startTimer("challange", 0, 1, {20}, 0.0f);
    const float left = clock().timeToCompleteLevel;
    // The tap itself succeeds, since the button is there and works, but no reward can follow. The
    // offer therefore stays up and the time stays as it was.
    EXPECT_TRUE(tap(clock().getTimeButton, "TwoMinutesButton"));
    EXPECT_TRUE(tap(clock().getTimeButton, "OneMinuteButton"));
    EXPECT_EQ(clock().timeToCompleteLevel, left);
    EXPECT_TRUE(shown(clock().getTimeButton));
}

TEST_F(LevelTimer, TimeUpInLevelModeFailsOnceAndFreezesTheGame) {
    startTimer("challange", 0, 1, {3}, 0.0f);
    SoundManager::Instance->PlayTimmerSound();
    // Just past the three-second limit. The failure stops game time, so what follows on the fail
    // panel runs in real time.
    seconds(3.05);
    EXPECT_TRUE(TimeController::isTimeOver);
    EXPECT_TRUE(shown(hud().Fail));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(timeUp().gameObject().activeSelf());
    EXPECT_EQ(timeUp().text(), "Time's Up You Are Late ");
    EXPECT_FALSE(SoundManager::Instance->resource->getComponent<AudioSource>()->loop());

    seconds(2.5);  // the fail panel has counted its coins and shown its buttons
    // Still one event after further frames: the timer must not report the same failure again.
    EXPECT_EQ(progressionEvents("fail"), 1);
    EXPECT_EQ(counter().text(), "00:00");
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Another go as a retry control would give it: the timer bar back up, ten
    // more seconds, then a second failure.
    EXPECT_FALSE(shown(hud().TimeBar));
    // Clears isTimeOver, without which a second failure could not be told from the first. The
    // failure also hid the bar and stopped time, so both are restored below before the countdown
    // can run.
    clock().starton_failtime();
    EXPECT_FALSE(TimeController::isTimeOver);
    hud().TimeBar->setActive(true);
    Time::setTimeScale(1.0f);
    // 9.9 seconds stays inside the ten that were granted; the next 0.2 passes them.
    seconds(9.9);
    EXPECT_EQ(progressionEvents("fail"), 1);
    seconds(0.2);
    EXPECT_EQ(progressionEvents("fail"), 2);
}

TEST_F(LevelTimer, AFreeRideHasNoTimerOnScreen) {
    startTimer("free", 0, 1, {}, 1.0f);
    EXPECT_FALSE(shown(hud().TimeBar));
    // Twice the one-second limit, so a timer that was still counting would have put up its
    // message.
    seconds(2.0);
    EXPECT_FALSE(timeUp().gameObject().activeSelf());
}

// Where a scene shows the timer in a free ride anyway, time up fails nothing.
TEST_F(LevelTimer, TimeUpInFreeModeOnlyPutsUpTheMessageEveryFrame) {
    startTimer("free", 0, 1, {}, 1.0f);
    // Shown again after the start has hidden it, which sets the countdown going in a free ride.
    hud().TimeBar->setActive(true);
    seconds(1.05);
    EXPECT_EQ(timeUp().text(), "Time's Up You Are Late ");
    // Wiping the text and hiding its object means that only a new write in the next frame can
    // bring both back.
    timeUp().setText("");
    timeUp().gameObject().setActive(false);
    frames(1);
    EXPECT_TRUE(timeUp().gameObject().activeSelf());
    EXPECT_EQ(timeUp().text(), "Time's Up You Are Late ");
    // The flag, the fail panel, the event and the frozen time belong to level mode; here the
    // message is the only effect.
    EXPECT_FALSE(TimeController::isTimeOver);
    EXPECT_FALSE(shown(hud().Fail));
    EXPECT_EQ(progressionEvents("fail"), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
