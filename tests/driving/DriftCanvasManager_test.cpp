/*
 * Exercises the on-screen side of drifting: the point and multiplier texts, the gauge, the closing
 * flourish and the coin balance. Each test stores a balance, builds a display that reads it, calls
 * the manager as the drift detector would, and then advances frames to reach its delays. A payout
 * changes the stored balance at once, while the text waits and then counts up, so the two are
 * checked separately.
 */
#include "driving/DriftCanvasManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "driving/drift_display_fixture.h"
#include "platform/math/scalar.h"
#include "state/PrefsManager.h"
#include "support/game_test.h"

namespace engine::testing {
namespace {

// Builds the balance text with its gain markup, as the display shows it while a payout is pending.
std::string WithGain(const std::string& balance, int gain) {
    return balance + " <color=yellow><size=24>+" + std::to_string(gain) + "</size></color>";
}

// Frames of 1/64 s, a power of two, so timings land exactly.
class DriftDisplayTest : public testing_support::GameTest {
  protected:
    static constexpr double kTick = 1.0 / 64.0;
    void ticks(int count) {
        for (int i = 0; i < count; ++i) engine.advance(kTick);
    }
    // The balance is stored before the display is built because the manager reads it on creation.
    // Tests that loop over cases call this again to get a fresh display, with sound counts and
    // flourish state back at their start.
    DriftDisplay& open(int balance) {
        PrefsManager::SetCoinsValue(balance);
        display = DriftDisplay::build();
        return display;
    }
    DriftCanvasManager& manager() { return *display.manager; }

    DriftDisplay display;
};

TEST_F(DriftDisplayTest, CreationHidesTheDriftAndShowsTheStoredBalanceToEveryDisplay) {
    // A stale value in the shared static, which creation must replace with the stored balance.
    DriftCanvasManager::COINS = 5;
    open(1234567);
    EXPECT_FALSE(display.wheelAll->activeSelf());
    EXPECT_FALSE(display.pointEnd->gameObject().activeSelf());
    EXPECT_EQ(display.point->text(), "");
    EXPECT_EQ(display.factor->text(), "");
    EXPECT_EQ(display.coins->text(), "1 234 567");
    EXPECT_TRUE(display.freeFlight->activeSelf());
    EXPECT_EQ(DriftCanvasManager::COINS, 1234567);
}

TEST_F(DriftDisplayTest, PointsReadWholeAndOnlyAnExactZeroEmptiesThem) {
    open(0);
    // Rounding happens after the zero test, so 0.4 reads "0" rather than empty. The half in 12.5
    // goes up to 13, whereas banking the points in the drift detector rounds halves to even.
    const struct {
        float point;
        const char* text;
    } cases[] = {{0.0f, ""}, {0.4f, "0"}, {12.5f, "13"}, {199.6f, "200"}, {1234.49f, "1234"}};
    for (const auto& c : cases) {
        manager().UpdatePoint(c.point);
        EXPECT_EQ(display.point->text(), c.text) << c.point;
    }
}

TEST_F(DriftDisplayTest, TheMultiplierReadsFactorDotProgressAndIsEmptyAtZero) {
    open(0);
    // The progress is written as a whole number after the dot, not as a decimal fraction, so 5 and
    // 16 read "x5.16".
    const struct {
        int factor;
        int progress;
        const char* text;
    } cases[] = {{1, 7, "x1.7"}, {3, 7, "x3.7"}, {5, 16, "x5.16"}, {0, 7, ""}};
    for (const auto& c : cases) {
        manager().UpdateFactor(c.factor, c.progress);
        EXPECT_EQ(display.factor->text(), c.text);
    }
}

TEST_F(DriftDisplayTest, MultiplierFourRestartsItsSoundOnEveryCallWhileBothRun) {
    open(0);
    manager().UpdateFactor(4, 1);
    manager().UpdateFactor(4, 2);
    manager().UpdateFactor(3, 9);
    // Two calls with multiplier four give two plays, even though the multiplier did not change
    // between them; the call with three adds none.
    EXPECT_EQ(display.sound4x->playCount(), 2);
    display.sound4x->setEnabled(false);
    manager().UpdateFactor(4, 3);
    display.sound4x->setEnabled(true);
    manager().setEnabled(false);
    manager().UpdateFactor(4, 4);
    EXPECT_EQ(display.sound4x->playCount(), 2);
    // A disabled manager plays no sound but still updates the text.
    EXPECT_EQ(display.factor->text(), "x4.4");
}

TEST_F(DriftDisplayTest, TheGaugeFillsUpToFullAndSpinsClockwiseOnlyOnceFull) {
    open(0);
    // The spin depends on the frame time, so one frame must have run before the gauge is updated.
    ticks(1);
    manager().UpdateWheel(-0.3f);
    EXPECT_EQ(display.wheel->fillAmount(), 0.0f);
    manager().UpdateWheel(0.5f);
    EXPECT_EQ(display.wheel->fillAmount(), 0.5f);
    EXPECT_EQ(angle(display.wheel->transform().localRotation(), Quaternion::identity()), 0.0f);
    manager().UpdateWheel(1.0f);
    manager().UpdateWheel(1.2f);
    EXPECT_EQ(display.wheel->fillAmount(), 1.0f);
    // Two frames' worth at 500 degrees a second.
    EXPECT_NEAR(deltaAngle(0, display.wheel->transform().localEulerAngles().z), -15.625f, 1e-3f);
}

TEST_F(DriftDisplayTest,
       TheFlourishShowsTheLastPointsWithItsAnimationAndSoundOnlyWhileTheSoundRuns) {
    const struct {
        bool ok;
        bool soundRuns;
        const char* state;
        int sounds;
    } cases[] = {{true, true, "PointGood", 1}, {false, true, "PointBad", 0}, {true, false, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        open(0);
        display.success->setEnabled(c.soundRuns);
        manager().UpdatePoint(431.2f);
        manager().UpdatePointEnd(c.ok);
        EXPECT_TRUE(display.pointEnd->gameObject().activeSelf());
        EXPECT_EQ(display.pointEnd->text(), "431");
        EXPECT_EQ(display.flourish->currentState(), c.state);
        EXPECT_EQ(display.success->playCount(), c.sounds);
    }
}

TEST_F(DriftDisplayTest, TheFlourishHidesThreeSecondsAfterTheLatestDriftEnded) {
    open(0);
    manager().UpdatePointEnd(true);
    ticks(128);  // 2 s
    // A second ending at 2 s must replace the pending hide, moving it from 3 s to 5 s.
    manager().UpdatePointEnd(false);
    ticks(160);  // 4.5 s: the first hide would have been due at 3 s
    EXPECT_TRUE(display.pointEnd->gameObject().activeSelf());
    // 128 + 160 + 33 = 321 ticks, or 5.016 s, just past the new hide time.
    ticks(33);
    EXPECT_FALSE(display.pointEnd->gameObject().activeSelf());
}

TEST_F(DriftDisplayTest, APayoutStoresHalfAgainThePointsAtOnceAndTheBalanceCountsUpAfterAPause) {
    const struct {
        int points;
        int gain;
        const char* counted;
    } cases[] = {{7, 10, "1 010"}, {1, 1, "1 001"}, {1001, 1501, "2 501"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        open(1000);
        manager().UpdatePointFreeFlight(c.points);
        // Storage and the shared static hold the new balance before any frame runs, so leaving
        // during the count loses nothing.
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + c.gain);
        EXPECT_EQ(DriftCanvasManager::COINS, 1000 + c.gain);
        EXPECT_EQ(display.coins->text(), WithGain("1 000", c.gain));
        ticks(83);  // 1.297 s: still waiting
        EXPECT_EQ(display.coinSound->playCount(), 0);
        // The 84th tick, at 1.3125 s, ends the pause: the sound plays, but the number has not
        // moved yet.
        ticks(1);
        EXPECT_EQ(display.coinSound->playCount(), 1);
        EXPECT_EQ(display.coins->text(), WithGain("1 000", c.gain));
        ticks(35);  // not quite 1 / 1.8 s into the count
        EXPECT_NE(display.coins->text(), c.counted);
        // 36 ticks are 0.5625 s, just over the 0.5556 s the count takes.
        ticks(1);
        EXPECT_EQ(display.coins->text(), c.counted);
    }
}

TEST_F(DriftDisplayTest, ANothingPayoutKeepsItsPlusZeroUntilTheNextPayout) {
    open(1000);
    manager().UpdatePointFreeFlight(0);
    ticks(400);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    // With nothing to add, the count never replaces the text, though the coin sound still plays
    // once.
    EXPECT_EQ(display.coins->text(), WithGain("1 000", 0));
    EXPECT_EQ(display.coinSound->playCount(), 1);
    manager().UpdatePointFreeFlight(2);
    EXPECT_EQ(display.coins->text(), WithGain("1 000", 3));
    // 84 ticks of pause and 36 of counting, exactly enough to finish.
    ticks(120);
    EXPECT_EQ(display.coins->text(), "1 003");
}

TEST_F(DriftDisplayTest, APayoutDuringTheCountStartsOverFromTheRaisedBalance) {
    open(1000);
    manager().UpdatePointFreeFlight(7);
    ticks(96);  // 1.5 s: counting
    manager().UpdatePointFreeFlight(100);
    // The new base is the stored 1010, not the number the interrupted count had reached, and the
    // gain is 100 x 1.5 = 150.
    EXPECT_EQ(display.coins->text(), WithGain("1 010", 150));
    // The pause starts again in full, so 83 ticks later the text is still unchanged.
    ticks(83);
    EXPECT_EQ(display.coins->text(), WithGain("1 010", 150));
    ticks(40);
    EXPECT_EQ(display.coins->text(), "1 160");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1160);
}

TEST_F(DriftDisplayTest, APayoutNearTheTopOfTheRangeHoldsTheBalanceThere) {
    open(INT_MAX - 5);
    // One and a half times INT_MAX does not fit an int, so the gain is held at INT_MAX, and the
    // sum with the balance is held there too.
    manager().UpdatePointFreeFlight(INT_MAX);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), INT_MAX);
    EXPECT_EQ(display.coins->text(), WithGain("2 147 483 642", INT_MAX));
    ticks(200);
    EXPECT_EQ(display.coins->text(), "2 147 483 647");
}

}  // namespace
}  // namespace engine::testing
