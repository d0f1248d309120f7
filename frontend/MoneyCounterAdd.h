#pragma once

#include "frontend/CoinCountUp.h"
#include "platform/engine/game_object.h"

// The level result panel's counter (one on the complete panel, one on the fail
// panel). Each time the panel opens it pays the level's reward (the fail panel
// pays the reward less kFailDeduction, which may take coins, but never below
// none), then after half a second counts the reward and the new balance up in
// its two texts and shows the panel's buttons; the game then stays paused behind
// the panel. The reward can be doubled once a showing through a rewarded ad.
//
// The count runs on real time: the fail panel freezes the game as it opens, and
// a count on game time would never finish there.
class MoneyCounterAdd : public CoinCountUp {
  public:
    static constexpr int kFailDeduction = 800;
    // Steps of the reward's count and of the balance's.
    static constexpr int kRewardSteps = 3;
    static constexpr int kBalanceSteps = 30;
    static constexpr float kOpeningSeconds = 0.5f;

    // Optional: the stars shown half a second after the panel opens.
    engine::Ref<engine::GameObject> startsObj;
    // The panel's buttons, shown once the count is done.
    engine::Ref<engine::GameObject> AllButton;
    engine::Ref<engine::GameObject> DoubleRewardBtn;
    // What this showing paid for the level.
    int reward = 0;
    bool isFail = false;

    void StartOn();
    void ScoreCounter();
    // The rewarded double: the reward once more, at most once a showing, and
    // only for a reward that paid something. False when nothing was granted.
    bool DoubleReward();

  protected:
    void onEnable() override;
    int StepsFor(std::size_t entry) const override;
    void Counted() override;

  private:
    void Pay();
    engine::Routine Open();

    bool doubled_ = false;
};
