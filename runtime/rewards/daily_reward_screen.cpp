#include "platform/daily_reward.h"

#include <string>

#include "platform/calendar.h"
#include "platform/preferences.h"

namespace engine {
namespace {

// Never claimed: the streak starts at day 1 whatever the calendar says.
constexpr int kNeverClaimed = 0;

}  // namespace

int DailyRewardScreen::dayOnOffer() const {
    const PreferenceStore& store = preferences();
    const int lastDay = store.getInt(kLastDayKey, kNeverClaimed);
    if (lastDay < 1 || lastDay > kDays || !store.hasKey(kLastDateKey)) return 1;
    const int today = calendar().today();
    const int lastDate = store.getInt(kLastDateKey, today);
    if (today <= lastDate) return 0;
    if (today == lastDate + 1) return lastDay % kDays + 1;
    return 1;
}

void DailyRewardScreen::show() {
    const int day = dayOnOffer();
    if (day == 0) return;
    if (dayText) dayText->setText("Day " + std::to_string(day));
    if (panel) panel->setActive(true);
}

void DailyRewardScreen::close() {
    if (panel) panel->setActive(false);
}

bool DailyRewardScreen::claim() {
    return claimTimes(1);
}

bool DailyRewardScreen::closeWithDoubleReward() {
    return claimTimes(2);
}

// The claim is stored before anyone hears of it, so a handler that claims
// again, or a crash in a handler, cannot pay the same day twice.
bool DailyRewardScreen::claimTimes(int reports) {
    const int day = dayOnOffer();
    if (day == 0) return false;
    PreferenceStore& store = preferences();
    store.setInt(kLastDateKey, calendar().today());
    store.setInt(kLastDayKey, day);
    close();
    for (int i = 0; i < reports; ++i) onClaimPrize.invoke(day);
    return true;
}

void DailyRewardScreen::onStart() {
    show();
}

}  // namespace engine
