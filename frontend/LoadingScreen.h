#pragma once

#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/scenes.h"
#include "platform/ui/slider.h"

// The loading overlay shown while the gameplay scene loads: its bar fills in
// about 4.35 s whatever the load does, with the medium banner up; as the bar
// passes 0.7 it runs the showing's one ad break (the break panel for a second,
// then an interstitial with the small banner back), and once full it closes.
//
// The load replaces the menu scene in the next frame, so the overlay goes on
// with its canvas into the new scene (kept across loads from its showing) and
// covers its first seconds there; once closed it removes its canvas, unless it
// is still in the scene it was shown in (a load that failed), where it waits
// for its next showing.
class LoadingScreen : public engine::Behaviour {
  public:
    // The bar's rise a second of game time.
    static constexpr float kFillRate = 0.23f;
    static constexpr float kAdBreakAt = 0.7f;
    static constexpr int kAdBreakMilliseconds = 1000;

    // Set on the component: the bar, 0 to 1, and the overlay's ad-break panel.
    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::GameObject> AdBreakPanel;

    // Run-time state: the ad break of this showing has started; the overlay has
    // closed itself.
    bool oneTime = false;
    bool Single = false;

  protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

  private:
    engine::Async AdBreak();
    void Close();

    // Only compared: a scene replaced since may be gone.
    const engine::Scene* shownIn_ = nullptr;
};
