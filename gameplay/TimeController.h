#pragma once

#include <functional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/event.h"
#include "platform/math/color.h"
#include "platform/ui/text.h"

using TimeOver = std::function<void()>;

// The level's time limit on the HUD's timer: in level mode it counts the level's
// allowed time down on game time, turns red in the last seconds, and fails the
// level when the time is up. The extra-time operations are bound to the offer
// behind `getTimeButton`.
class TimeController : public engine::Behaviour {
  public:
    static constexpr float kWarningSeconds = 15.0f;
    static constexpr const char* kTimeUpText = "Time's Up You Are Late ";

    // The time-up handling has run.
    static inline bool isTimeOver = false;
    // While true the countdown stands still; the game itself only ever clears it.
    static inline bool isGamePaused = false;
    // For scene-side listeners; the game raises it nowhere.
    static inline engine::Event<> OnTimeOver;

    // Seconds allowed for each level of list 0, level N at entry N - 1.
    std::vector<int> timeToCompleteLevels;
    // Remaining seconds; the scene's value stands where no level limit applies.
    float timeToCompleteLevel = 0.0f;
    // Index of the current level's limit.
    int remainder = 0;
    // Seconds per displayed minute.
    int DivisionValue = 60;
    int Minutes = 0;
    int Seconds = 0;
    // Carries the animation that the extra time switches off.
    engine::Ref<engine::ui::Text> timecounterText;
    engine::Ref<engine::ui::Text> TimeUptext;
    engine::Ref<engine::GameObject> getTimeButton;
    // Either one keeps the timer from turning red.
    bool isplayerwarning = false;
    bool isrewardAlready = false;
    engine::Color newcolor = engine::Color::black();

    // +120 s, and the offer is used up.
    void TimeReward();
    // +60 s, and the offer is used up.
    void TimeReward60Sec();
    // Another 10 s after a time-up.
    void starton_failtime();

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void TakeLevelLimit();
    void ShowRemaining();
    void WarnIfLate();
    void HandleTimeUp();
    void GrantExtraTime(float seconds);
};
