#pragma once

#include <vector>

#include "content/game_content.h"
#include "frontend/CameraMovement.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

class UiManagerObject;

namespace content {

// How every gameplay character is framed by the third-person camera, and where
// the character switch's camera rises to (behind and above it, looking down).
void frameCharacter(engine::GameObject& character);

// The in-game character switch: the characters of the town data after the
// first (`first` is the one the session places), waiting hidden where the data
// puts them; the panel on the HUD with one button, preview model and name per
// character, the stat texts, its preview camera, and the switch, close and
// open buttons (open on the walking controls); all handed to `mover`, the
// switch on the third-person camera. Returns every character, `first` first.
std::vector<engine::Ref<engine::GameObject>> buildCharacterSwitch(const TownData& town,
                                                                  engine::GameObject& first,
                                                                  UiManagerObject& hud,
                                                                  CameraMovement& mover);

}  // namespace content
