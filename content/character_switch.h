#pragma once

#include <string>
#include <vector>

#include "content/game_content.h"
#include "frontend/CameraMovement.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

class UiManagerObject;

namespace content {

// A walking character waiting hidden until the session or the switch wakes
// it: tagged "Player", with the get-in proximity trigger, framed for the
// third-person camera (3.5 m, the look-at point 1.6 m up) with the look-out the
// switch's camera rises to (5 m up and 6 m behind, looking down), its body held
// and its input off.
engine::GameObject& buildWaitingCharacter(const std::string& name, const Pose& waiting);

// The in-game character switch: the characters of the town data after the
// first (`first` is the one the session places), waiting hidden where the data
// puts them; the panel on the HUD with one button, preview model and name per
// character, the stat texts, its preview camera, the switch, close and open
// buttons (open on the walking controls) and the more-games button (the menu
// data's developer page); all handed to `mover`, the switch on the
// third-person camera. Returns every character, `first` first.
std::vector<engine::Ref<engine::GameObject>> buildCharacterSwitch(const GameContent& content,
                                                                  engine::GameObject& first,
                                                                  UiManagerObject& hud,
                                                                  CameraMovement& mover);

}  // namespace content
