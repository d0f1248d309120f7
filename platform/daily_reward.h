#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/event.h"
#include "platform/ui/text.h"

namespace engine {

// The daily-reward package: one prize a calendar day (engine::calendar()),
// days 1 to 7 of a streak. The day after a claim offers the next day of the
// streak (day 1 again after day 7); a day missed starts the streak over at day
// 1; a calendar set back before the last claim offers nothing until it passes
// that day again. The streak is kept in the save data under the two keys below.
//
// The screen shows its panel when it starts with a prize on offer. A claim
// reports the day to every handler of onClaimPrize (the game grants the prize)
// and closes the panel; the panel's close leaves the prize on offer for the
// next showing.
class DailyRewardScreen : public Behaviour {
  public:
    static constexpr int kDays = 7;
    // The day of the streak last claimed (1 to 7), and the calendar day of it.
    static constexpr const char* kLastDayKey = "DailyRewardLastDay";
    static constexpr const char* kLastDateKey = "DailyRewardLastDate";

    // The claim-prize notification: the day claimed, 1 to 7.
    static inline Event<int> onClaimPrize;

    // Set on the component: the screen's panel and its "Day N" label.
    Ref<GameObject> panel;
    Ref<ui::Text> dayText;

    // The day on offer today, 1 to 7, or 0 once today's prize is claimed.
    int dayOnOffer() const;
    // Shows the panel, labelled with the day on offer; nothing when none is.
    void show();
    void close();
    // Claims today's prize: onClaimPrize hears its day once; the panel closes.
    // False, and nothing reported, when no prize is on offer.
    bool claim();
    // The close-with-double-reward step: claims today's prize with the day
    // reported twice, so each handler grants it twice over. At most once a day.
    bool closeWithDoubleReward();

  protected:
    void onStart() override;

  private:
    bool claimTimes(int reports);
};

}  // namespace engine
