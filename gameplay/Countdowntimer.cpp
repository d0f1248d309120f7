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
// Built by appending: GCC 12 warns wrongly (-Wrestrict) about inserting into
// or prefixing a short string at -O3.
std::string SpacedSeconds(float seconds) {
    const long whole = std::lround(seconds);
    const std::string digits = std::to_string(std::labs(whole));
    std::string text = whole < 0 ? "-" : "";
    if (digits.size() < 2) text += '0';
    text.append(digits, 0, digits.size() - 1);
    text += ' ';
    text += digits.back();
    return text;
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
