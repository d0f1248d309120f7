/*
 * Animates a list of amounts, one after another, as a routine. StartCounting replaces a running
 * count, and CountAll splits each amount, writes the growing value with a sound per step, and
 * reports through EntryCounted and finally Counted. Derived classes supply the step counts and
 * reactions.
 */
#include "frontend/CoinCountUp.h"

#include <string>
#include <utility>

#include "platform/engine/time.h"

CountSteps SplitCount(int amount, int steps) {
    // Also keeps the divisions below from dividing by zero. An amount of 107 in 10 steps gives
    // steps of 10 and a remainder of 7.
    if (steps <= 0) return {0, 0, amount};
    return {steps, amount / steps, amount % steps};
}

namespace {

double Now(bool real) {
    return real ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

}  // namespace

// A count nobody can see (its object hidden since it was asked for) is not started.
void CoinCountUp::StartCounting(Clock clock) {
    if (isRoutineRunning(counting_)) stopRoutine(counting_);
    if (!isActiveAndEnabled()) return;
    // The list is passed by value, so later changes to addCointList do not disturb a running
    // count.
    counting_ = startRoutine(CountAll(addCointList, clock));
}

engine::Routine CoinCountUp::CountAll(std::vector<int> entries, Clock clock) {
    const bool real = clock == Clock::Real;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CountSteps split = SplitCount(entries[i], StepsFor(i));
        tempMoney = 0;
        numOfiteration = split.steps;
        const double start = Now(real);
        for (int done = 1; done <= split.steps; ++done) {
            Tick();
            tempMoney += split.step;
            SetText(i, tempMoney);
            // Deadlines are measured from the entry's start, so a late frame does not push back
            // later steps: at a rate of 0.05, step 3 ends at 0.15 s.
            const double until = start + static_cast<double>(rate) * done;
            co_await engine::waitUntil([until, real] { return Now(real) >= until; });
        }
        // Brings the text to the exact amount, as in 100 + 7 = 107.
        tempMoney += split.remainder;
        SetText(i, tempMoney);
        if (coinsSource) coinsSource->stop();
        EntryCounted(i);
    }
    Counted();
}

void CoinCountUp::Tick() const {
    if (!coinsSource) return;
    coinsSource->setClip(coinsCountSound);
    coinsSource->play();
}

void CoinCountUp::SetText(std::size_t index, std::int64_t value) const {
    if (index < rewradMoneyText.size() && rewradMoneyText[index])
        rewradMoneyText[index]->setText(std::to_string(value));
}
