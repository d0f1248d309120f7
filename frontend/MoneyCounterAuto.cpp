/*
 * Gives the inherited counter a single amount, starts it after a short delay and supplies its step
 * count and its finishing actions.
 */
#include "frontend/MoneyCounterAuto.h"

#include "gameplay/SetObjectActive.h"
#include "platform/engine/time.h"

void MoneyCounterAuto::onStart() {
    SetObjectActive(CoinEffect, false);
}

void MoneyCounterAuto::OnChecking() {
    addCointList = {reward};
    engine::Time::setTimeScale(1.0f);
    invoke("ScoreCounter", 1.0f, [this] { ScoreCounter(); });
}

void MoneyCounterAuto::UpdateScore(int value) {
    addCointList = {value};
    // Kept as well as listed, because Counted writes the final text from it.
    reward = value;
    engine::Time::setTimeScale(1.0f);
    SetText(0, 0);
    invoke("ScoreCounter", 0.2f, [this] { ScoreCounter(); });
}

void MoneyCounterAuto::ScoreCounter() {
    StartCounting(Clock::Game);
}

int MoneyCounterAuto::StepsFor(std::size_t) const {
    return numOfiteration;
}

void MoneyCounterAuto::EntryCounted(std::size_t) {
    SetObjectActive(CoinEffect, true);
}

void MoneyCounterAuto::Counted() {
    // Writes the exact amount last, whatever the steps before it showed.
    SetText(0, reward);
    addCointList.clear();
}
