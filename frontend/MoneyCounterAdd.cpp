#include "frontend/MoneyCounterAdd.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gameplay/LevelManager.h"
#include "gameplay/SetObjectActive.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "state/PrefsManager.h"

namespace {

// The current level's reward, or nothing without one (free mode, a list that
// places no level, a scene without the level bootstrap).
const FW_LevelProperties* CurrentLevel() {
    const LevelManager* level = LevelManager::instace.get();
    return level ? level->CurrentLevelProperties.get() : nullptr;
}

// A change of the balance that never takes it below none: a loss is held to
// what the player has.
int HeldChange(std::int64_t change) {
    const std::int64_t balance = PrefsManager::GetCoinsValue();
    const std::int64_t held = std::max(change, -std::max<std::int64_t>(balance, 0));
    return static_cast<int>(std::min<std::int64_t>(held, std::numeric_limits<int>::max()));
}

}  // namespace

void MoneyCounterAdd::onEnable() {
    doubled_ = false;
    SetObjectActive(AllButton, false);
    SetObjectActive(DoubleRewardBtn, true);
    Pay();
    engine::Time::setTimeScale(1.0f);
    startRoutine(Open());
}

void MoneyCounterAdd::Pay() {
    const FW_LevelProperties* level = CurrentLevel();
    LevelManager* manager = LevelManager::instace.get();
    if (manager) SetObjectActive(manager->SelectedPlayer, false);
    reward = level ? level->LevelReward : 0;
    if (isFail && level) reward -= kFailDeduction;
    const int collected = manager ? manager->coinsCounter : 0;
    const int paid = HeldChange(static_cast<std::int64_t>(reward) + collected);
    reward = paid - collected;
    addCointList = {reward, PrefsManager::AddCoins(paid)};
}

engine::Routine MoneyCounterAdd::Open() {
    const double until = engine::Time::realtimeSinceStartup() + kOpeningSeconds;
    co_await engine::waitUntil([until] { return engine::Time::realtimeSinceStartup() >= until; });
    StartOn();
    ScoreCounter();
}

void MoneyCounterAdd::StartOn() {
    SetObjectActive(startsObj, true);
}

void MoneyCounterAdd::ScoreCounter() {
    StartCounting(Clock::Real);
}

int MoneyCounterAdd::StepsFor(std::size_t entry) const {
    return entry == 0 ? kRewardSteps : kBalanceSteps;
}

// The texts end on what the showing paid (twice the reward once doubled) and
// the balance as it stands.
void MoneyCounterAdd::Counted() {
    SetObjectActive(AllButton, true);
    SetText(0, doubled_ ? std::int64_t{reward} * 2 : reward);
    SetText(1, PrefsManager::GetCoinsValue());
    addCointList.clear();
    engine::Time::setTimeScale(0.0f);
    engine::log::info("TImescale0");
}

bool MoneyCounterAdd::DoubleReward() {
    if (!isActiveAndEnabled() || doubled_ || reward <= 0) return false;
    doubled_ = true;
    SetObjectActive(DoubleRewardBtn, false);
    SetText(1, PrefsManager::AddCoins(reward));
    SetText(0, std::int64_t{reward} * 2);
    return true;
}
