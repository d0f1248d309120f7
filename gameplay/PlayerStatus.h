#pragma once

#include <cstdint>

// Whether the player walks or drives. The game sets only the first two; the HUD
// hides both control sets for a bike.
enum class PlayerStatus : std::int32_t { ThirdPerson = 0, CarDriving = 1, BikeDriving = 2 };
