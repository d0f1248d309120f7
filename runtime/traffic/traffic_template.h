#pragma once

#include <cstddef>

#include "platform/traffic.h"
#include "runtime/vehicle/vehicle_template.h"

namespace engine {

// A traffic car on a route: the vehicle template with its controller switched
// off and its body kinematic, plus a driver AI, a motor and an anti-roll bar;
// placed at a waypoint, facing the next one.
GameObject& spawnTrafficCar(TrafficRoute& route, std::size_t waypoint, const VehicleDef& def = {});

}  // namespace engine
