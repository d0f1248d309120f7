/*
 * Moves a pinned calendar around a daily reward screen and checks which day it offers, pays and
 * remembers. The fixture builds the screen with its panel and text, then collects the days
 * announced through the static onClaimPrize event.
 */
#include "platform/daily_reward.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/objects.h"
#include "support/game_test.h"

namespace {

class DailyRewardScreenTest : public testing_support::GameTest {
  protected:
    DailyRewardScreenTest() {
        services.calendar.pinTo(19000);
        engine::GameObject& object = engine::createObject("DailyRewards");
        panel = &engine::createObject("Panel", &object.transform());
        // The panel starts hidden, so finding it active after one frame shows that the screen
        // opened it.
        panel->setActive(false);
        screen = &object.addComponent<engine::DailyRewardScreen>();
        screen->panel = *panel;
        screen->dayText =
            engine::createObject("Day", &panel->transform()).addComponent<engine::ui::Text>();
        token = engine::DailyRewardScreen::onClaimPrize.addListener(
            [this](int day) { claimed.push_back(day); });
    }
    // The event is static and outlives the fixture. Its listener captures this, so leaving it
    // registered would let a later claim write into a destroyed vector.
    ~DailyRewardScreenTest() override {
        engine::DailyRewardScreen::onClaimPrize.removeListener(token);
    }

    engine::GameObject* panel = nullptr;
    engine::DailyRewardScreen* screen = nullptr;
    std::vector<int> claimed;
    engine::Event<int>::Token token = 0;
};

TEST_F(DailyRewardScreenTest, AStreakRunsDayAfterDayAndStartsOverWhenADayIsMissed) {
    // Days on the calendar after the previous claim (0: the same day again).
    struct Step {
        int daysLater;
        int offered;
    };
    // The offer wraps from 7 to 1 on consecutive days. Step{2, 1} leaves a day out after day 2 was
    // claimed, so it also starts again at 1.
    for (const Step& step : {Step{0, 1}, Step{1, 2}, Step{1, 3}, Step{1, 4}, Step{1, 5}, Step{1, 6},
                             Step{1, 7}, Step{1, 1}, Step{1, 2}, Step{2, 1}, Step{1, 2}}) {
        services.calendar.moveBy(step.daysLater);
        EXPECT_EQ(screen->dayOnOffer(), step.offered);
        EXPECT_TRUE(screen->claim());
        EXPECT_EQ(screen->dayOnOffer(), 0);
        EXPECT_FALSE(screen->claim());
    }
    EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 1, 2}));
    // A clock set back pays nothing until it passes the last claim again.
    services.calendar.moveBy(-3);
    EXPECT_EQ(screen->dayOnOffer(), 0);
    // The moves of -3 and +4 end one day after the last claim, which was day 2, so day 3 is
    // offered.
    services.calendar.moveBy(4);
    EXPECT_EQ(screen->dayOnOffer(), 3);
}

TEST_F(DailyRewardScreenTest, TheScreenShowsWhenAPrizeWaitsAndTheDoubleClaimsOnce) {
    frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(screen->dayText->text(), "Day 1");
    EXPECT_TRUE(screen->closeWithDoubleReward());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(screen->closeWithDoubleReward());
    EXPECT_EQ(claimed, (std::vector<int>{1, 1}));
    screen->show();
    EXPECT_FALSE(panel->activeSelf());
    // Closing leaves the prize for the next showing.
    services.calendar.moveBy(1);
    screen->show();
    screen->close();
    EXPECT_EQ(screen->dayOnOffer(), 2);
    // close() claimed nothing: the stored day is still 1, from the double claim the day before.
    EXPECT_EQ(prefs.getInt(engine::DailyRewardScreen::kLastDayKey, 0), 1);
}

}  // namespace
