#pragma once

// Object tags the level triggers compare; the scene assigns them.
namespace Tags {
// The player's objects, at least the walking character.
inline constexpr const char* Player = "Player";
// The get-in handle volume of a drivable vehicle.
inline constexpr const char* Carhandle = "Carhandle";
inline constexpr const char* Vehicle = "Vehicle";
inline constexpr const char* AiCar = "AiCar";
// What ChangeTag gives its object unless told otherwise.
inline constexpr const char* CarTrigger = "CarTrigger";
}  // namespace Tags
