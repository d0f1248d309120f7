#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"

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

// The gameplay HUD with every panel: the control sets (the get-out button on the
// driving set, the get-in button shown by the character's proximity), the
// objective, pause, complete, fail, loading, out-of-fuel, error, rate-us and ad
// panels, the covers, the timer bar with the level timer, the vehicle phone,
// the checkpoint effects and their sound.
UiManagerObject& buildHud(int totalLevels, HudButtons& buttons);

// Binds the buttons to the managers, as the scene's button events do.
void bindHudButtons(const HudButtons& buttons);

}  // namespace content
