#pragma once

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The drift display of the gameplay scene: the build-up gauge, the running
// points, the multiplier with its progress digit, the end-of-drift flourish and
// the coin balance, which counts up after a clean drift pays out. Paying out is
// done here too: a clean drift of n points earns floor(1.5 x n) coins.
class DriftCanvasManager : public engine::Behaviour {
  public:
    // Degrees per second the full gauge spins, clockwise on screen.
    static constexpr float kWheelSpin = 500.0f;
    // Seconds the flourish stays up after a drift ends.
    static constexpr float kPointEndShown = 3.0f;
    // Seconds the balance waits, showing the gain, before it counts up.
    static constexpr float kCountUpDelay = 1.3f;
    // Count-up progress per second; the count takes 1 / 1.8 s.
    static constexpr float kCountUpRate = 1.8f;

    // Set on the component.
    engine::Ref<engine::GameObject> canvasWheelAll;
    engine::Ref<engine::ui::Image> imgWheel;
    engine::Ref<engine::ui::Text> textFactor;
    engine::Ref<engine::ui::Text> textPoint;
    // Its object carries the flourish's animator and an AutoDesactive.
    engine::Ref<engine::ui::Text> textPointEnd;
    engine::Ref<engine::ui::Text> totalCoins;
    engine::Ref<engine::AudioSource> audioCoin;
    engine::Ref<engine::AudioSource> audio4x;
    engine::Ref<engine::GameObject> FreeFlight;

    // The balance the count-up moves toward; one for every display, set to the
    // stored balance by each display's creation.
    static inline int COINS = 0;

    // floor(1.5 x point), held within the int range.
    static int CoinsForPoints(int point);
    // Pays a clean drift into the stored balance; returns the coins paid. What
    // a drift pays when no display is there to show it.
    static int BankDriftCoins(int point);

    void UpdateWheel(float delaydrift);
    void UpdatePoint(float point);
    void UpdateFactor(int factor, int pointfactor);
    void UpdatePointEnd(bool ok);
    void UpdatePointFreeFlight(int point);
    void UpdateCoinsTotal();
    void StopRace();

  protected:
    void onCreate() override;
    void onUpdate() override;

  private:
    enum CoinCount { Idle = 0, Waiting = 1, Counting = 2 };

    void CountUp(float dt);
    void ShowBalance(int coins);

    engine::Ref<engine::Animator> animPointEnd;
    int StepDrawCoins = Idle;
    // Whole coins, kept exactly: a float would misreport balances past 2^24.
    double lastCoins = 0.0;
    float lastCoinsCount = 0.0f;
};
