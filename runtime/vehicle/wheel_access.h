/*
 * Gives the wheel physics write access to a WheelCollider's contact, compression, steering, spin
 * and particle flags.
 */
#pragma once

#include "platform/vehicle/wheel_collider.h"

namespace engine {

// The vehicle runtime's way into the state a wheel keeps between steps.
struct WheelAccess {
    // The collider is also kept as a Ref, which getGroundHit reads in place of the pointer inside
    // the hit.
    static void setGround(WheelCollider& wheel, bool grounded, const WheelHit& hit) {
        wheel.grounded_ = grounded;
        wheel.hit_ = hit;
        wheel.hitCollider_ = Ref<Collider>(hit.collider);
    }
    static void setCompression(WheelCollider& wheel, float compression) {
        wheel.compression_ = compression;
    }
    static void setSteerAngle(WheelCollider& wheel, float degrees) { wheel.steerAngle_ = degrees; }
    static void setRpm(WheelCollider& wheel, float rpm) { wheel.rpm_ = rpm; }
    static float& spin(WheelCollider& wheel) { return wheel.spin_; }
    static std::vector<bool>& emitting(WheelCollider& wheel) { return wheel.emitting_; }
};

}  // namespace engine
