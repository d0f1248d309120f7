#pragma once

// Object tags the game compares; the scene assigns them.
namespace Tags {
// The player's objects, at least the walking character.
inline constexpr const char* Player = "Player";
// The get-in handle volume of a drivable vehicle.
inline constexpr const char* Carhandle = "Carhandle";
inline constexpr const char* Vehicle = "Vehicle";
inline constexpr const char* AiCar = "AiCar";
// What ChangeTag gives its object unless told otherwise.
inline constexpr const char* CarTrigger = "CarTrigger";
// Loose props and traffic: a drifting car hits them without losing momentum;
// traffic still crashes the drift.
inline constexpr const char* RigidKine = "RigidKine";
inline constexpr const char* TrafficCar = "TrafficCar";
// Scenery a drifting car may touch without crashing the drift.
inline constexpr const char* DriftOK = "DriftOK";
}  // namespace Tags
