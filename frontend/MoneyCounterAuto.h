#pragma once

#include "frontend/CoinCountUp.h"
#include "platform/engine/game_object.h"

// A count-up text for any amount: `numOfiteration` steps of `rate` seconds of
// game time an entry, the coin effect shown after each entry. It shows; it
// pays nothing and leaves the time scale as the count found it.
class MoneyCounterAuto : public CoinCountUp {
  public:
    engine::Ref<engine::GameObject> CoinEffect;
    // The amount OnChecking counts.
    int reward = 0;

    // Counts `reward` a second from now, the game running.
    void OnChecking();
    // Counts `value` from 0, a fifth of a second from now, the game running.
    void UpdateScore(int value);
    // Counts the list now; a count under way starts over.
    void ScoreCounter();

  protected:
    void onStart() override;
    int StepsFor(std::size_t entry) const override;
    void EntryCounted(std::size_t entry) override;
    void Counted() override;
};
