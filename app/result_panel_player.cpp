#include "app/result_panel_player.h"

#include "ads/Fw_AdsCall.h"
#include "app/taps.h"
#include "frontend/MoneyCounterAdd.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/objects.h"
#include "runtime/device/application_stand_in.h"
#include "runtime/device/toast_stand_in.h"

namespace {

constexpr int kTries = 4;
// How long a tap may take to bring an ad up before the player taps again.
constexpr double kRetrySeconds = 1.0;
// How long the player waits at the buttons for a rewarded ad to load.
constexpr double kWaitForAdSeconds = 5.0;
// After the ad went away, time for the reward it pays as it closes.
constexpr double kAfterAdSeconds = 0.5;
// However an ad ends, the player moves on after this long.
constexpr double kWaitForRewardSeconds = 30.0;

const MoneyCounterAdd* shownCounter(const UiManagerObject& hud) {
    for (const auto& panel : {hud.Complete, hud.Fail}) {
        if (running(panel.get())) return panel->getComponent<MoneyCounterAdd>();
    }
    return nullptr;
}

bool rewardedAdLoaded() {
    auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
    return ads && (ads->checkRewardAD() || ads->checkRewardIntAD());
}

}  // namespace

void ResultPanelPlayer::poll(double now) {
    const UiManagerObject* hud = UiManagerObject::instance.get();
    const MoneyCounterAdd* counter = hud ? shownCounter(*hud) : nullptr;
    if (settled_ || !counter || !running(counter->AllButton.get())) return;
    if (shownAt_ < 0) shownAt_ = now;
    if (!doubles_ || !running(counter->DoubleRewardBtn.get())) {
        settled_ = true;
        return;
    }
    if (tappedAt_ >= 0) {
        if (adUp_ || app_.paused()) {
            settled_ = adOver(now);
            return;
        }
        if (now - tappedAt_ < kRetrySeconds) return;
        tappedAt_ = -1;  // nothing came up: the player taps again
    }
    if (tries_ >= kTries) {
        settled_ = true;
    } else if (tries_ == 0 && !rewardedAdLoaded()) {
        settled_ = now - shownAt_ >= kWaitForAdSeconds;
    } else if (now >= nextTry_) {
        const std::size_t toastsBefore = toast_.shown().size();
        tap(*counter->DoubleRewardBtn);
        ++tries_;
        tappedAt_ = toast_.shown().size() == toastsBefore ? now : -1;
        nextTry_ = now + kRetrySeconds;
    }
}

bool ResultPanelPlayer::adOver(double now) {
    adUp_ = true;
    if (now - tappedAt_ >= kWaitForRewardSeconds) return true;
    if (app_.paused()) return false;
    if (adGoneAt_ < 0) adGoneAt_ = now;
    return now - adGoneAt_ >= kAfterAdSeconds;
}
