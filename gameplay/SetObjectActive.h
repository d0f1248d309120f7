#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// Shows or hides a scene object set on a component. Scenes leave some of these
// empty (a level without a timer bar, a HUD without a phone panel), so an empty
// reference is passed over instead of taken down.
inline void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
