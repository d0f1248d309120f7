#include "gameplay/TimeController.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "platform/animator.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"

namespace {

constexpr int kDefaultDivision = 60;
constexpr float kRestartSeconds = 10.0f;

void StopTimerSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->OffPlayTimmerSound();
}

// Texts here are built by appending: GCC 12 warns wrongly (-Wrestrict) about
// a literal put before a string at -O3.
std::string TwoDigitSeconds(int seconds) {
    std::string text = seconds < 10 ? "0" : "";
    text += std::to_string(seconds);
    return text;
}

}  // namespace

void TimeController::onStart() {
    // A zero would divide by zero on the first frame; a negative one shows nonsense.
    if (DivisionValue <= 0) {
        engine::log::error("TimeController: DivisionValue " + std::to_string(DivisionValue) +
                           " is not positive; using " + std::to_string(kDefaultDivision));
        DivisionValue = kDefaultDivision;
    }
    const std::string mode = PrefsManager::GetGameMode();
    if (mode == PrefsManager::LevelModeValue && PrefsManager::GetLevelMode() == 0) {
        TakeLevelLimit();
        SetObjectActive(getTimeButton, true);
    } else if (mode == PrefsManager::FreeModeValue) {
        SetObjectActive(getTimeButton, false);
    }
    isTimeOver = false;
    isGamePaused = false;
    // A free ride has no time limit: its timer would only read "Time's Up" for
    // the whole ride, so the bar is put away.
    if (mode == PrefsManager::FreeModeValue) gameObject().setActive(false);
}

// A level beyond the scene's table must not read past it: the level then runs
// on the limit set on the component, and the gap is reported.
void TimeController::TakeLevelLimit() {
    const int level = PrefsManager::GetCurrentLevel();
    remainder = level - 1;
    const int count = static_cast<int>(timeToCompleteLevels.size());
    if (remainder >= 0 && remainder < count) {
        timeToCompleteLevel =
            static_cast<float>(timeToCompleteLevels[static_cast<std::size_t>(remainder)]);
        return;
    }
    engine::log::error("TimeController: level " + std::to_string(level) +
                       " has no time limit (timeToCompleteLevels holds " + std::to_string(count) +
                       "); counting down from " + std::to_string(timeToCompleteLevel) + " s");
}

void TimeController::onUpdate() {
    const float remaining = timeToCompleteLevel;
    Minutes = static_cast<int>(std::fabs(remaining / static_cast<float>(DivisionValue)));
    Seconds = static_cast<int>(remaining) % DivisionValue;
    if (remaining >= 0.0f && !isGamePaused) timeToCompleteLevel -= engine::Time::deltaTime();
    WarnIfLate();
    HandleTimeUp();
    ShowRemaining();
}

void TimeController::WarnIfLate() {
    if (timeToCompleteLevel > kWarningSeconds || isplayerwarning || isrewardAlready) return;
    if (PrefsManager::GetGameMode() == PrefsManager::FreeModeValue) return;
    if (timecounterText) timecounterText->setColor(engine::Color::red());
}

// Outside level mode nothing fails, so the message is put up again every frame.
void TimeController::HandleTimeUp() {
    if (timeToCompleteLevel >= 0.0f || isTimeOver) return;
    if (TimeUptext) {
        TimeUptext->gameObject().setActive(true);
        TimeUptext->setText(kTimeUpText);
    }
    if (PrefsManager::GetGameMode() != PrefsManager::LevelModeValue) return;
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->ShowFail();
    StopTimerSound();
    isTimeOver = true;
}

void TimeController::ShowRemaining() {
    if (!timecounterText) return;
    std::string text = "0";
    text += std::to_string(Minutes);
    text += ':';
    text += TwoDigitSeconds(Seconds);
    timecounterText->setText(text);
}

void TimeController::TimeReward() {
    GrantExtraTime(120.0f);
}

void TimeController::TimeReward60Sec() {
    GrantExtraTime(60.0f);
}

void TimeController::GrantExtraTime(float seconds) {
    timeToCompleteLevel += seconds;
    StopTimerSound();
    isplayerwarning = false;
    isrewardAlready = true;
    newcolor = engine::Color::black();
    if (timecounterText) {
        if (auto* animation = timecounterText->getComponent<engine::Animator>()) {
            animation->setEnabled(false);
        }
        timecounterText->setColor(newcolor);
    }
    SetObjectActive(getTimeButton, false);
}

void TimeController::starton_failtime() {
    timeToCompleteLevel = kRestartSeconds;
    isTimeOver = false;
    isGamePaused = false;
}
