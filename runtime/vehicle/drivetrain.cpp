/*
 * Models the path from engine to wheels as plain functions that keep no state. Wheel speed and
 * gear give the engine speed, which decides both the next gear and the torque, and the torque
 * becomes a force at the wheel.
 */
#include "runtime/vehicle/drivetrain.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace engine {
namespace {

constexpr float kCurveFloor = 0.7f;
constexpr float kUpshift = 0.92f;
constexpr float kDownshift = 0.7f;

// Gear 0 and gears past the last are clamped to the nearest forward gear.
float ratioOf(const VehicleTuning& tuning, int gear) {
    if (gear < 0) return tuning.reverseRatio;
    if (tuning.gearRatios.empty()) return 1.0f;
    const auto index = static_cast<std::size_t>(
        std::clamp<int>(gear, 1, static_cast<int>(tuning.gearRatios.size())) - 1);
    return tuning.gearRatios[index];
}

}  // namespace

float engineTorque(const VehicleTuning& tuning, float rpm) {
    if (rpm >= tuning.maxRpm) return 0.0f;
    float shape = 1.0f;
    if (rpm < tuning.peakRpm) {
        // With idle at 1000 and peak at 4000, 2500 rpm lies halfway and gives 0.85 of full torque.
        shape = lerp(kCurveFloor, 1.0f, inverseLerp(tuning.idleRpm, tuning.peakRpm, rpm));
    } else {
        shape = lerp(1.0f, kCurveFloor, inverseLerp(tuning.peakRpm, tuning.maxRpm, rpm));
    }
    return tuning.maxEngineTorque * shape;
}

float engineRpm(const VehicleTuning& tuning, int gear, float wheelRpm) {
    return std::max(tuning.idleRpm, std::abs(wheelRpm) * ratioOf(tuning, gear) * tuning.finalDrive);
}

int shiftGear(const VehicleTuning& tuning, int gear, float wheelRpm) {
    if (gear < 1) return gear;
    const int top = std::max(1, static_cast<int>(tuning.gearRatios.size()));
    if (gear < top && engineRpm(tuning, gear, wheelRpm) > kUpshift * tuning.maxRpm) return gear + 1;
    // Tests the speed the lower gear would have. With a 6000 rpm maximum, cars shift up above 5520
    // and down only below 4200, so an upshift is not undone at once.
    if (gear > 1 && engineRpm(tuning, gear - 1, wheelRpm) < kDownshift * tuning.maxRpm) {
        return gear - 1;
    }
    return gear;
}

float driveForce(const VehicleTuning& tuning, int gear, float rpm, float throttle,
                 float wheelRadius) {
    const float torque = engineTorque(tuning, rpm) * clamp01(throttle);
    const float force = torque * ratioOf(tuning, gear) * tuning.finalDrive *
                        tuning.drivetrainEfficiency / std::max(0.05f, wheelRadius);
    // Reverse gets its sign here, so reverseRatio is meant to be positive.
    return gear < 0 ? -force : force;
}

}  // namespace engine
