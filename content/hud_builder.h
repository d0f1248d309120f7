#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/vehicle/driving_controls.h"

class UiManagerObject;

namespace content {

// The HUD's buttons that the builders bind after the managers exist.
struct HudButtons {
    engine::Ref<engine::ui::Button> getIn;
    engine::Ref<engine::ui::Button> getOut;
    engine::Ref<engine::ui::Button> restart;
    engine::Ref<engine::ui::Button> next;
    engine::Ref<engine::ui::Button> home;
};

// The driving set's on-screen controls, as a finger (or our autopilot) works them.
struct DrivingControls {
    engine::Ref<engine::DrivingButton> gas;
    engine::Ref<engine::DrivingButton> brake;
    engine::Ref<engine::DrivingButton> handbrake;
    engine::Ref<engine::SteeringWheel> wheel;
};

// The gameplay HUD with every panel: the control sets (the get-out button on the
// driving set, the get-in button shown by the character's proximity), the
// objective, pause, complete, fail, loading, out-of-fuel, error, rate-us and ad
// panels, the covers, the timer bar with the level timer, the vehicle phone,
// the checkpoint effects and their sound, the nitrous gauge and its ad offer.
UiManagerObject& buildHud(int totalLevels, HudButtons& buttons);

// Binds the buttons to the managers, as the scene's button events do.
void bindHudButtons(const HudButtons& buttons);

}  // namespace content
