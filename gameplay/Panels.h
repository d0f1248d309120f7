#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// The HUD's control sets and the rate-us panel.
struct Panels {
    // The driving control set.
    engine::Ref<engine::GameObject> CarControle;
    // The walking control set.
    engine::Ref<engine::GameObject> TpsControle;
    engine::Ref<engine::GameObject> RateUsPanel;
};
