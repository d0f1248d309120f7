#pragma once

#include "platform/engine/objects.h"

namespace engine {

// A walking character, its origin at its feet: a 70 kg rigid body that cannot
// tip over, a 1.8 m capsule, the character and its player input.
GameObject& spawnCharacter(Vector3 position, Quaternion rotation = Quaternion::identity());

}  // namespace engine
