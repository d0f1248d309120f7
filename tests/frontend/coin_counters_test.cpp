/*
 * Checks the count-up texts that show coins: the reward and balance on the result panels, a
 * standalone counter with a coin effect, and the division of an amount into steps. The panel tests
 * start a session, set the balance, open a panel and sample its texts frame by frame until its
 * buttons appear. Opening the panel pays at once, so the balance in the preferences is final while
 * the texts are still counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CoinBar.h"
#include "frontend/MoneyCounterAdd.h"
#include "frontend/MoneyCounterAuto.h"
#include "gameplay/session_fixture.h"
#include "platform/ui/text.h"

namespace engine::testing {
namespace {

// The result panels of the shipped HUD in a small level scene (level N pays 500 N).
class ResultPanelCounters : public SessionTest {
  protected:
    MoneyCounterAdd& counter(const Ref<GameObject>& panel) {
        return *panel->getComponent<MoneyCounterAdd>();
    }
    // Text 0 shows the reward and text 1 the balance; at() throws if the panel holds fewer texts.
    std::string text(const Ref<GameObject>& panel, std::size_t index) {
        return counter(panel).rewradMoneyText.at(index)->text();
    }
    // Opens the panel with the level paying `reward` and records every value
    // each text shows until the panel's buttons appear.
    struct Counted {
        std::vector<std::string> reward;
        std::vector<std::string> balance;
        double seconds = 0;
    };
    Counted open(void (UiManagerObject::*show)(), const Ref<GameObject> UiManagerObject::*panel,
                 int reward) {
        // The reward must be in place before the panel opens, since opening is what pays it. The
        // session therefore needs a current level.
        level().CurrentLevelProperties->LevelReward = reward;
        (hud().*show)();
        const Ref<GameObject> shownPanel = hud().*panel;
        Counted seen;
        const double start = Time::realtimeSinceStartup();
        // Keeps a value only when it differs from the last one, so the result does not depend on
        // how many frames each step lasts.
        auto note = [](std::vector<std::string>& values, const std::string& value) {
            if (values.empty() || values.back() != value) values.push_back(value);
        };
        // The limit runs on real time because a paused game has no moving game time; ten seconds
        // ends the loop if the buttons never appear.
        while (!shown(counter(shownPanel).AllButton) && Time::realtimeSinceStartup() - start < 10) {
            frames(1);
            note(seen.reward, text(shownPanel, 0));
            note(seen.balance, text(shownPanel, 1));
        }
        seen.seconds = Time::realtimeSinceStartup() - start;
        return seen;
    }
    // What a text counting `amount` in `steps` steps shows, from its first "0".
    static std::vector<std::string> counted(int amount, int steps) {
        // The extra round after the last step shows the full amount, which brings in what the
        // division dropped. With 1001 in 3 steps the texts are 0, 333, 666, 999, 1001. With 2 in 3
        // steps each step is 0, so only 0 and 2 are seen.
        std::vector<std::string> shown{"0"};
        for (int i = 1; i <= steps + 1; ++i) {
            const std::string value = std::to_string(i > steps ? amount : amount / steps * i);
            if (value != shown.back()) shown.push_back(value);
        }
        return shown;
    }
};

TEST_F(ResultPanelCounters, ThePanelsPayAndCountTheRewardAndTheBalanceInTheirSteps) {
    struct Case {
        void (UiManagerObject::*show)();
        Ref<GameObject> UiManagerObject::*panel;
        int balance;
        int reward;
        int paid;
    };
    // A completed level pays its whole reward. A failed one pays the reward less 800: 1000 gives
    // 200 and 500 gives -300. With a balance of 100 the loss stops at -100, and with none it is 0.
    const Case cases[] = {
        {&UiManagerObject::ShowComplete, &UiManagerObject::Complete, 0, 1000, 1000},
        {&UiManagerObject::ShowComplete, &UiManagerObject::Complete, 77, 1001, 1001},
        {&UiManagerObject::ShowComplete, &UiManagerObject::Complete, 5, 2, 2},
        {&UiManagerObject::ShowFail, &UiManagerObject::Fail, 1000, 1000, 200},
        {&UiManagerObject::ShowFail, &UiManagerObject::Fail, 5000, 500, -300},
        // A fail deduction larger than the balance takes the balance to none, no further.
        {&UiManagerObject::ShowFail, &UiManagerObject::Fail, 100, 500, -100},
        {&UiManagerObject::ShowFail, &UiManagerObject::Fail, 0, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance) + ", reward " +
                     std::to_string(c.reward));
        startSession("challange", 0, 1);
        seconds(1.0);  // the level under way, its vehicle out
        // Set once the level is under way and just before the panel opens, so the payment is the
        // only change between here and the check.
        PrefsManager::SetCoinsValue(c.balance);
        const Counted seen = open(c.show, c.panel, c.reward);
        const int after = c.balance + c.paid;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), after);
        // The counter holds what was really paid, after the limit set by the balance, so the text
        // never counts a loss larger than the one taken.
        EXPECT_EQ(counter(hud().*c.panel).reward, c.paid);
        EXPECT_EQ(seen.reward, counted(c.paid, MoneyCounterAdd::kRewardSteps));
        EXPECT_EQ(seen.balance, counted(after, MoneyCounterAdd::kBalanceSteps));
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the game stays paused behind the panel";
        EXPECT_FALSE(shown(level().SelectedPlayer));
    }
}

TEST_F(ResultPanelCounters, TheCountTakesHalfASecondThenItsStepsAtTheRateOnRealTime) {
    startSession("challange", 0, 1);
    const float rate = counter(hud().Complete).rate;
    const double expected = MoneyCounterAdd::kOpeningSeconds +
                            rate * (MoneyCounterAdd::kRewardSteps + MoneyCounterAdd::kBalanceSteps);
    // The fail panel freezes the game as it opens; its count runs on all the same.
    const Counted seen = open(&UiManagerObject::ShowFail, &UiManagerObject::Fail, 2000);
    // Steps can only show on a frame, so the total may drift from the sum by a few frames.
    EXPECT_NEAR(seen.seconds, expected, 4 * kFrame);
    EXPECT_TRUE(shown(counter(hud().Fail).AllButton));
    EXPECT_TRUE(tap(hud().Fail, "RestartButton"));
}

TEST_F(ResultPanelCounters, TheRewardDoublesOnceAShowingAfterOrDuringTheCount) {
    for (const bool duringCount : {false, true}) {
        SCOPED_TRACE(duringCount ? "during the count" : "after the count");
        // A new session for each round gives a new showing of the panel, which allows the reward
        // to be doubled again.
        startSession("challange", 0, 2);
        PrefsManager::SetCoinsValue(10);
        hud().ShowComplete();
        MoneyCounterAdd& panel = counter(hud().Complete);
        // One second falls inside the count and two and a half seconds fall after its end.
        seconds(duringCount ? 1.0 : 2.5);
        EXPECT_TRUE(shown(panel.DoubleRewardBtn));
        EXPECT_TRUE(panel.DoubleReward());
        EXPECT_FALSE(panel.DoubleReward()) << "a second reward of the same showing";
        EXPECT_FALSE(shown(panel.DoubleRewardBtn));
        seconds(2.5);
        // Level 2 pays 1000 on opening and 1000 more on doubling, on top of the 10 held before.
        // The refused second call adds nothing.
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 10 + 2 * 1000);
        EXPECT_EQ(text(hud().Complete, 0), "2000");
        EXPECT_EQ(text(hud().Complete, 1), "2010");
    }
    // A reward that took coins is not doubled.
    startSession("challange", 0, 1);
    PrefsManager::SetCoinsValue(1000);
    hud().ShowFail();
    // Level 1 pays 500, so failing it takes 300 from the 1000. The refusal leaves 700; doubling
    // the loss would leave 400.
    EXPECT_FALSE(counter(hud().Fail).DoubleReward());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 700);
}

TEST_F(ResultPanelCounters, WithoutACurrentLevelThePanelPaysNothingAndStillShowsItsButtons) {
    // This kind of session has no current level to take a reward from, so the reward counts to 0
    // and the balance text to the unchanged 300.
    startSession("free", 0, 1);
    PrefsManager::SetCoinsValue(300);
    hud().ShowFail();
    seconds(2.5);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 300);
    EXPECT_EQ(text(hud().Fail, 0), "0");
    EXPECT_EQ(text(hud().Fail, 1), "300");
    EXPECT_TRUE(shown(counter(hud().Fail).AllButton));
}

// A count-up text of its own, with a coin effect.
class CountUpText : public EngineTest {
  protected:
    CountUpText() {
        GameObject& object = createObject("Counter");
        label = object.addComponent<ui::Text>();
        effect = createObject("CoinEffect");
        auto& made = object.addComponent<MoneyCounterAuto>();
        made.rewradMoneyText = {label};
        made.CoinEffect = effect;
        made.rate = 0.1f;
        counter = made;
        // The frame lets the counter start before a test uses it; the effect is expected to be off
        // from then on.
        frames(1);
    }
    std::vector<std::string> countUntilDone(double limit) {
        std::vector<std::string> seen;
        const double until = Time::time() + limit;
        // This waits on game time, so the time scale must be above zero or the loop would not end.
        // UpdateScore sets it to 1 before the tests get here.
        while (Time::time() < until) {
            frames(1);
            if (seen.empty() || seen.back() != label->text()) seen.push_back(label->text());
        }
        return seen;
    }

    Ref<ui::Text> label;
    Ref<GameObject> effect;
    Ref<MoneyCounterAuto> counter;
};

TEST_F(CountUpText, CountsAnAmountInItsStepsAndShowsTheWholeAtOnceWithNoSteps) {
    struct Case {
        int steps;
        int amount;
        std::vector<std::string> shown;
    };
    // Ten in 4 steps moves by 2 up to 8, and the rest of 2 completes it. Minus seven in 3 steps
    // moves by -2 to -6, then the rest of -1 follows. Zero or negative steps show the whole amount
    // in one go.
    const Case cases[] = {
        {4, 10, {"0", "2", "4", "6", "8", "10"}},
        {3, -7, {"0", "-2", "-4", "-6", "-7"}},
        {0, 250, {"0", "250"}},
        {-2, 250, {"0", "250"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.steps));
        EXPECT_FALSE(effect->activeSelf());
        // Starts from a stopped game to show that UpdateScore sets time running again.
        Time::setTimeScale(0.0f);
        counter->numOfiteration = c.steps;
        counter->UpdateScore(c.amount);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        // The limit grows with the steps at 0.1 s each, with 0.3 s more for the start and the
        // rest: 0.7 s for four steps.
        EXPECT_EQ(countUntilDone(0.2 + 0.1 * std::max(c.steps, 0) + 0.1), c.shown);
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_EQ(counter->reward, c.amount);
        EXPECT_TRUE(counter->addCointList.empty());
        // Switched off by hand so that the next case can again see the counter turn it on.
        effect->setActive(false);
    }
}

// Step times steps plus remainder gives back the amount: 333 * 3 + 1 is 1000, and -100 * 3 - 1 is
// -301. With no steps nothing is divided and the whole amount is the remainder.
TEST(CoinCountSteps, SplitTruncatesTowardZeroAndLeavesTheRest) {
    EXPECT_EQ(SplitCount(1000, 3).step, 333);
    EXPECT_EQ(SplitCount(1000, 3).remainder, 1);
    EXPECT_EQ(SplitCount(-300, 3).step, -100);
    EXPECT_EQ(SplitCount(-301, 3).remainder, -1);
    EXPECT_EQ(SplitCount(9, 0).steps, 0);
    EXPECT_EQ(SplitCount(9, 0).remainder, 9);
}

}  // namespace
}  // namespace engine::testing
