#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

// An amount counted up in equal whole steps, then what is left over. Steps
// truncate toward zero, so the remainder takes the amount's sign; with no
// steps the whole amount is the remainder and shows at once.
struct CountSteps {
    int steps = 0;
    int step = 0;
    int remainder = 0;
};
CountSteps SplitCount(int amount, int steps);

// What the coin counters share: the amounts of `addCointList` are counted up,
// entry i into text i, a tick and a pause of `rate` seconds a step. The pauses
// keep their rhythm from the start of the entry, so n steps take n times
// `rate` however the frames fall.
class CoinCountUp : public engine::Behaviour {
  public:
    int numOfiteration = 0;
    // Seconds after each step.
    float rate = 0.05f;
    engine::Ref<engine::AudioSource> coinsSource;
    engine::AudioClip coinsCountSound;
    std::vector<engine::Ref<engine::ui::Text>> rewradMoneyText;
    std::vector<int> addCointList;
    int tempMoney = 0;

  protected:
    enum class Clock { Game, Real };

    // Counts the list as it is now, entry i in stepsFor(i) steps; a count under
    // way stops first, so two never write the texts at once.
    void StartCounting(Clock clock);
    virtual int StepsFor(std::size_t entry) const = 0;
    virtual void EntryCounted(std::size_t /*entry*/) {}
    virtual void Counted() = 0;
    void SetText(std::size_t index, std::int64_t value) const;

  private:
    engine::Routine CountAll(std::vector<int> entries, Clock clock);
    void Tick() const;

    std::uint64_t counting_ = 0;
};
