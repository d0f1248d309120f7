#pragma once

#include <cstdint>

#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

// The ad countdown on the HUD's `AdPanel`: each time the panel is shown it
// counts down on game time, then hides the panel, holds the ad-break panel for
// a moment of real time, shows an interstitial and brings the panel back
// 90 s of game time later.
class Countdowntimer : public engine::Behaviour {
  public:
    static constexpr std::int64_t kAdBreakMilliseconds = 1500;
    static constexpr float kLoadDelay = 2.0f;
    static constexpr float kNextShowing = 90.0f;

    // Seconds counted down at each showing.
    float startingtime = 10.0f;
    float currentime = 0.0f;
    // The end of the countdown has been handled for this showing.
    bool singlecall = false;
    engine::Ref<engine::ui::Text> countdountext;

    // Scheduled after an ad break: shows the panel again.
    void ShowPanel();
    void ShowInter();
    void LoadInter();

  protected:
    void onEnable() override;
    void onUpdate() override;

  private:
    engine::Async AdBreak();
};
