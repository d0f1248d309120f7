#pragma once

#include "platform/vehicle/vehicle_controller.h"

namespace engine {

// Engine torque at an engine speed: 70% at idle rising to the full torque at the
// peak, falling to 70% again at the limiter, nothing beyond it.
float engineTorque(const VehicleTuning& tuning, float rpm);

// Engine speed in a gear (-1 reverse) for the driven wheels' rpm, never below idle.
float engineRpm(const VehicleTuning& tuning, int gear, float wheelRpm);

// The automatic gearbox: up past 92% of the limiter, down when the gear below
// would still run under 70% of it. Reverse is left alone.
int shiftGear(const VehicleTuning& tuning, int gear, float wheelRpm);

// Total force the driven wheels push with, for a throttle of 0..1.
float driveForce(const VehicleTuning& tuning, int gear, float rpm, float throttle,
                 float wheelRadius);

}  // namespace engine
