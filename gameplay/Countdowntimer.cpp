#include "gameplay/Countdowntimer.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/time.h"
#include "state/InterstitialPacing.h"

namespace {

// Whole seconds, rounded half away from zero, as at least two digits with a
// space before the last one (9.6 reads "1 0"); nothing left carries no sign.
std::string SpacedSeconds(float seconds) {
    const long whole = std::lround(seconds);
    std::string digits = std::to_string(std::labs(whole));
    if (digits.size() < 2) digits.insert(0, "0");
    digits.insert(digits.size() - 1, " ");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace

void Countdowntimer::onEnable() {
    singlecall = false;
    currentime = startingtime;
    InterstitialPacing::Preload();
}

void Countdowntimer::onUpdate() {
    currentime -= engine::Time::deltaTime();
    if (countdountext) countdountext->setText(SpacedSeconds(currentime));
    if (currentime <= 0.0f && !singlecall) AdBreak();
}

engine::Async Countdowntimer::AdBreak() {
    currentime = 0.0f;
    singlecall = true;
    if (UiManagerObject* hud = UiManagerObject::instance.get()) {
        hud->AdPanelOff();
        SetObjectActive(hud->AdBrakepanel, true);
    }
    co_await engine::waitRealMilliseconds(kAdBreakMilliseconds);
    if (UiManagerObject* hud = UiManagerObject::instance.get()) {
        SetObjectActive(hud->AdBrakepanel, false);
        hud->OnAnyPannelAppear();
    }
    ShowInter();
    invoke("ShowPanel", kNextShowing, [this] { ShowPanel(); });
}

// Showing the panel enables this component again, which restarts the count.
void Countdowntimer::ShowPanel() {
    currentime += 10.0f;
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->AdPanelOnFirstTime();
}

void Countdowntimer::ShowInter() {
    InterstitialPacing::Show();
    invoke("LoadInter", kLoadDelay, [this] { LoadInter(); });
}

void Countdowntimer::LoadInter() {
    InterstitialPacing::Preload();
}
