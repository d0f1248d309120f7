#pragma once

#include <cstddef>

#include "content/game_content.h"
#include "platform/engine/objects.h"

namespace content {

// The ground ray of a vehicle starts at its origin, so the origin sits this far
// above the ground line, inside the body.
inline constexpr float kVehicleOriginHeight = 0.5f;

// A garage vehicle as the gameplay scene holds it: the drivable car tagged
// "Vehicle" with its chassis tagged "Player", the get-in handle ("Carhandle")
// on its left, exit and delivery points, parked marker, lights, shadow; parked
// until the player gets in. Painted in the colour of its garage slot.
engine::Template garageVehicleTemplate(const VehicleData& vehicle, std::size_t slot = 0);

}  // namespace content
