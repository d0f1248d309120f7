#pragma once

#include <cstdint>

#include "platform/physics/physics.h"

// The gameplay scene's named layers: what stands on them decides what the
// cameras, the mirror and the shadows meet.
namespace content::scene_layers {

// Block the chase camera (its mask 0xC200: layers 9, 14 and 15), the
// third-person camera's line of sight and carry the car shadows (0xE200).
inline constexpr int kBuildings = 9;
inline constexpr int kTerrain = 15;
// The character panel's preview models, seen by its preview camera only.
inline constexpr int kCharacterPreview = 8;

inline constexpr int kViewBlocking =
    engine::layers::maskOf(kBuildings) | engine::layers::maskOf(kTerrain);
inline constexpr std::uint32_t kAllButPreview = ~(1u << kCharacterPreview);

}  // namespace content::scene_layers
