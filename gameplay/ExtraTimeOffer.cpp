/*
 * Requests a rewarded ad through the facade, which is looked up afresh on each request, and adds
 * the time from the callback.
 */
#include "gameplay/ExtraTimeOffer.h"

#include "ads/Fw_AdsCall.h"
#include "platform/engine/objects.h"

namespace {

Fennwick_Mediation::Fw_AdsCall* Ads() {
    return engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
}

}  // namespace

void ExtraTimeOffer::WatchForTwoMinutes() {
    Fennwick_Mediation::Fw_AdsCall* ads = Ads();
    if (!ads) return;
    // Captures a copy of the reference rather than this, so the callback does not depend on the
    // panel.
    ads->showRewardVideo([timer = timer] {
        if (timer) timer->TimeReward();
    });
}

void ExtraTimeOffer::WatchForOneMinute() {
    Fennwick_Mediation::Fw_AdsCall* ads = Ads();
    if (!ads) return;
    ads->showRewardInt([timer = timer] {
        if (timer) timer->TimeReward60Sec();
    });
}
