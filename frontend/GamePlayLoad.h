#pragma once

#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// The level and free-mode starts: shows the loading object and has the scene
// loader among its children load "GamePlay"; without a loader, `who` writes an
// error line and nothing loads.
void LoadGamePlayUnder(const engine::Ref<engine::GameObject>& loading, std::string_view who);
