/*
 * Shows the drift points, their factor and the coin balance, skipping labels that are not set.
 * UpdatePointFreeFlight pays the coins out at once, and only the display lags behind: it shows the
 * old balance with the gain beside it, waits, then counts up. onUpdate drives this through the
 * steps Waiting, Counting and Idle, with lastCoins and COINS as the two ends of the count.
 */
#include "driving/DriftCanvasManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "driving/AutoDesactive.h"
#include "gameplay/Utils.h"
#include "platform/engine/time.h"
#include "platform/math/scalar.h"
#include "state/PrefsManager.h"

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

bool Runs(const engine::Behaviour* behaviour) {
    return behaviour && behaviour->isActiveAndEnabled();
}

// Whole points, midpoints away from zero, as the points counter has always read.
std::string WholeNumber(float value) {
    // Adding 0.0 turns a rounded -0 into 0, so a tiny negative never reads "-0".
    const double rounded = std::round(static_cast<double>(value)) + 0.0;
    // The largest float has 39 digits, so the buffer holds any value with its sign.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return buffer;
}

}  // namespace

int DriftCanvasManager::CoinsForPoints(int point) {
    // Rounds down, so 5 points give 7 coins and -5 give -8. The product is a double and is clamped
    // before the cast, because a value outside the range of int has no defined conversion.
    const double gain = std::floor(static_cast<double>(point) * 1.5);
    return static_cast<int>(std::clamp<double>(gain, INT_MIN, INT_MAX));
}

int DriftCanvasManager::BankDriftCoins(int point) {
    const int gain = CoinsForPoints(point);
    PrefsManager::AddCoins(gain);
    return gain;
}

void DriftCanvasManager::onCreate() {
    if (canvasWheelAll) canvasWheelAll->setActive(false);
    SetText(textPoint, "");
    SetText(textFactor, "");
    if (textPointEnd) textPointEnd->gameObject().setActive(false);
    // Must be read before StopRace below, which shows COINS.
    COINS = PrefsManager::GetCoinsValue();
    ShowBalance(PrefsManager::GetCoinsValue());
    if (textPointEnd) animPointEnd = textPointEnd->getComponent<engine::Animator>();
    StopRace();
}

void DriftCanvasManager::onUpdate() {
    CountUp(engine::Time::deltaTime());
}

void DriftCanvasManager::UpdateWheel(float delaydrift) {
    if (!imgWheel) return;
    imgWheel->setFillAmount(engine::clamp01(delaydrift));
    // The wheel turns only once it is full, by a further step on each call.
    if (delaydrift >= 1.0f) {
        imgWheel->transform().rotate({0.0f, 0.0f, -kWheelSpin * engine::Time::deltaTime()});
    }
}

void DriftCanvasManager::UpdatePoint(float point) {
    // Only an exact zero blanks the label; 0.3 still reads "0".
    SetText(textPoint, point == 0.0f ? std::string() : WholeNumber(point));
}

void DriftCanvasManager::UpdateFactor(int factor, int pointfactor) {
    if (factor == 0) {
        SetText(textFactor, "");
        return;
    }
    // Appended: GCC 12 warns wrongly (-Wrestrict) about a literal put before a string.
    std::string text = "x";
    text += std::to_string(factor);
    text += '.';
    text += std::to_string(pointfactor);
    SetText(textFactor, text);
    // A factor of 2 with 5 reads "x2.5". The sound follows every call with a factor of 4, not just
    // the change to it.
    if (factor == 4 && isActiveAndEnabled() && Runs(audio4x.get())) audio4x->play();
}

void DriftCanvasManager::UpdatePointEnd(bool ok) {
    if (!textPointEnd) return;
    engine::GameObject& flourish = textPointEnd->gameObject();
    if (auto* hide = flourish.getComponent<AutoDesactive>())
        hide->SetAutoDesactivate(kPointEndShown);
    flourish.setActive(true);
    // Copies the running points label as it stands, so call this before UpdatePoint clears it.
    textPointEnd->setText(textPoint ? textPoint->text() : std::string());
    auto* success = getComponent<engine::AudioSource>();
    // Without a running audio source neither animation is started, though the text still appears.
    if (!Runs(success)) return;
    if (ok) {
        if (animPointEnd) animPointEnd->play("PointGood");
        success->play();
    } else if (animPointEnd) {
        animPointEnd->play("PointBad");
    }
}

void DriftCanvasManager::UpdatePointFreeFlight(int point) {
    lastCoinsCount = 0.0f;
    // Read before AddCoins changes it: with 1200 coins and 50 points the label shows 1200 with
    // +75, and COINS becomes the goal of the count.
    const int before = PrefsManager::GetCoinsValue();
    lastCoins = before;
    const int gain = CoinsForPoints(point);
    SetText(totalCoins, Utils::FormatSpaceNumber(before) + " <color=yellow><size=24>+" +
                            std::to_string(gain) + "</size></color>");
    StepDrawCoins = Waiting;
    COINS = PrefsManager::AddCoins(gain);
}

void DriftCanvasManager::UpdateCoinsTotal() {
    ShowBalance(COINS);
}

void DriftCanvasManager::StopRace() {
    if (FreeFlight) FreeFlight->setActive(true);
    UpdateCoinsTotal();
}

void DriftCanvasManager::CountUp(float dt) {
    if (StepDrawCoins == Waiting) {
        lastCoinsCount += dt;
        if (lastCoinsCount > kCountUpDelay) {
            // The counter changes meaning here: seconds while waiting, then the share of the count
            // done, from 0 to 1.
            lastCoinsCount = 0.0f;
            StepDrawCoins = Counting;
            if (Runs(audioCoin.get())) audioCoin->play();
        }
    } else if (StepDrawCoins == Counting && lastCoins < COINS) {
        lastCoinsCount += kCountUpRate * dt;
        // From 1000 to 1075, a share of 0.4 shows 1030.
        double shown = lastCoins + (COINS - lastCoins) * engine::clamp01(lastCoinsCount);
        if (lastCoinsCount >= 1.0f) {
            StepDrawCoins = Idle;
            // Ends on the exact balance, whatever rounding the steps left.
            shown = COINS;
        }
        ShowBalance(static_cast<int>(std::floor(shown)));
    }
}

void DriftCanvasManager::ShowBalance(int coins) {
    SetText(totalCoins, Utils::FormatSpaceNumber(coins));
}
