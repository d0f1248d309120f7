/*
 * Simulates one wheel against the ground and applies the resulting forces to the car's body. A ray
 * down from the wheel's mount gives the suspension's compression and force; that force is the load
 * from which the tyre model works out grip. The contact then drives the wheel's spin, its
 * particles and the pose of its visual. Results are stored on the wheel through WheelAccess, where
 * the controller reads them later in the same step.
 */
#include "runtime/vehicle/wheel_physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/rendering/particle_system.h"
#include "runtime/physics/physics_world.h"
#include "runtime/vehicle/tyre_model.h"
#include "runtime/vehicle/wheel_access.h"

namespace engine {
namespace {

// Past the end of its travel the suspension stiffens this many times over.
constexpr float kBumpStop = 10.0f;
// Wheels spinning or locking beyond this throw up their ground particles.
constexpr float kParticleForwardSlip = 0.3f;

struct Suspension {
    bool grounded = false;
    RaycastHit hit;
    float compression = 0.0f;
    float force = 0.0f;
};

// Casts from the mount along the body's down axis, as far as the tyre's bottom reaches at full
// droop. A miss returns zero force and no contact.
Suspension castSuspension(const WheelCollider& wheel, RigidBody& body) {
    const Vector3 mount = wheel.transform().position();
    const Vector3 up = body.transform().up();
    const float reach = wheel.suspensionDistance + wheel.radius;
    // Without this the ray could hit the car's own chassis.
    const PhysicsWorld::QueryFilter filter{.ignoreBody = &body};
    Suspension result;
    if (!PhysicsWorld::current().raycast(mount, -up, reach, filter, result.hit)) return result;
    result.grounded = true;
    // With travel of 0.2 and a radius of 0.34 the reach is 0.54. A hit at 0.40 compresses by 0.14;
    // a hit at 0.30 gives the full 0.2 plus 0.04 beyond, which the bump stop counts tenfold.
    const float pushed = reach - result.hit.distance;
    result.compression = std::clamp(pushed, 0.0f, wheel.suspensionDistance);
    const float beyond = std::max(0.0f, pushed - wheel.suspensionDistance);
    // From the motion of body and ground rather than the change in compression: a
    // wheel touching down after a step in the air must not kick the body away.
    const RigidBody* ground = result.hit.rigidBody();
    const Vector3 groundVelocity = ground ? ground->pointVelocity(result.hit.point) : Vector3{};
    // Positive while the mount and the ground approach each other, so the damper adds to the
    // spring then and takes from it on the rebound.
    const float closing = -dot(body.pointVelocity(mount) - groundVelocity, up);
    // Never negative: a fast rebound could otherwise make the damper pull the car down to the
    // road.
    result.force =
        std::max(0.0f, wheel.springRate * result.compression + wheel.damperRate * closing +
                           wheel.springRate * kBumpStop * beyond);
    body.addForceAtPosition(up * result.force, mount);
    return result;
}

// Splits the contact's velocity into rolling and sideways parts, lets tyreForces work out the
// forces, and pushes the body with them at the contact point. Call it only with a grounded
// suspension, as it reads the hit's collider.
WheelHit applyTyre(const WheelCollider& wheel, RigidBody& body, const Suspension& suspension,
                   const WheelDrive& drive, const VehicleTuning& tuning,
                   const VehicleSettings& settings, float step) {
    const Vector3 up = body.transform().up();
    // The direction comes from the body and the steering angle, so the wheel object's own rotation
    // has no effect on the forces.
    const Vector3 heading =
        Quaternion::angleAxis(drive.steerAngle, up) * body.transform().forward();
    const Vector3 normal = suspension.hit.normal;
    // Laid into the ground plane so that on a slope the tyre pushes along the surface, not into
    // it.
    const Vector3 forward = projectOnPlane(heading, normal).normalized();
    const Vector3 side = cross(normal, forward);
    const Vector3 patch = body.pointVelocity(suspension.hit.point);
    const GroundMaterial* ground =
        settings.groundMaterial(suspension.hit.collider->material().name);
    TyreInput input;
    input.load = suspension.force;
    input.forwardSpeed = dot(patch, forward);
    input.sideSpeed = dot(patch, side);
    input.driveForce = drive.locked ? 0.0f : drive.driveForce;
    input.brakeForce = drive.brakeForce;
    input.locked = drive.locked;
    input.forwardFriction =
        tuning.tyreFriction * wheel.forwardGrip * (ground ? ground->forwardGrip : 1);
    input.sideFriction =
        tuning.tyreFriction * wheel.sidewaysGrip * (ground ? ground->sidewaysGrip : 1);
    input.corneringStiffness = tuning.corneringStiffness;
    input.lateralGrip = drive.locked ? tuning.handbrakeGrip : 1.0f;
    input.rollingResistance = tuning.rollingResistance;
    input.step = step;
    const TyreOutput tyre = tyreForces(input);
    body.addForceAtPosition(forward * tyre.forwardForce + side * tyre.sideForce,
                            suspension.hit.point);
    return {suspension.hit.point, normal,           forward,           side,
            suspension.force,     tyre.forwardSlip, tyre.sidewaysSlip, suspension.hit.collider};
}

// Derives the spin from the ground speed instead of simulating the wheel's inertia. A locked wheel
// on the ground keeps the zero rpm set here.
void spinWheel(WheelCollider& wheel, const RigidBody& body, const WheelHit* hit, bool locked,
               float step) {
    float rpm = 0.0f;
    if (hit && !locked) {
        const float groundSpeed = dot(body.pointVelocity(hit->point), hit->forwardDir);
        // Only wheelspin speeds the wheel up; negative slip is ignored. At 281 rpm of rolling, a
        // forward slip of 0.5 shows as about 421.
        rpm = groundSpeed / (2.0f * kPi * wheel.radius) * 60.0f *
              (1.0f + std::max(0.0f, hit->forwardSlip));
    } else if (!hit) {
        rpm = wheel.rpm() * 0.98f;  // free in the air, slowly running down
    }
    WheelAccess::setRpm(wheel, rpm);
    float& spin = WheelAccess::spin(wheel);
    // Degrees turned in this step: 281 rpm for 0.02 seconds is about 34. Wrapping keeps the angle
    // from growing without end.
    spin = repeat(spin + rpm / 60.0f * 360.0f * step, 360.0f);
}

void placeVisual(WheelCollider& wheel) {
    if (wheel.transform().childCount() == 0) return;
    Transform& visual = *wheel.transform().child(0);
    // Hangs by the travel left over: with travel of 0.2 and a compression of 0.14 the visual sits
    // 0.06 below the mount.
    visual.setLocalPosition({0.0f, -(wheel.suspensionDistance - wheel.compression()), 0.0f});
    // The spin applies first, about the axle, and the steering then turns the spinning wheel. The
    // other order would make the axle wobble.
    visual.setLocalRotation(Quaternion::euler(0.0f, wheel.steerAngle(), 0.0f) *
                            Quaternion::euler(WheelAccess::spin(wheel), 0.0f, 0.0f));
}

// Lets the particles of the ground under a slipping wheel emit and silences the rest. Without a
// slip, or with effects off, ground stays null and each system is switched off.
void switchParticles(WheelCollider& wheel, const WheelHit* hit, const VehicleSettings& settings) {
    std::vector<bool>& emitting = WheelAccess::emitting(wheel);
    emitting.resize(wheel.particles().size(), false);
    const bool slipping = hit && (std::abs(hit->sidewaysSlip) > VehicleController::kDriftSlip ||
                                  std::abs(hit->forwardSlip) > kParticleForwardSlip);
    const GroundMaterial* ground = slipping && settings.useParticleEffects
                                       ? settings.groundMaterial(hit->collider->material().name)
                                       : nullptr;
    for (std::size_t i = 0; i < wheel.particles().size(); ++i) {
        const WheelCollider::Particles& particles = wheel.particles()[i];
        const bool wanted = ground && ground->physicsMaterial == particles.physicsMaterial;
        // Acts on changes alone, so a system already in the wanted state is not looked up again.
        if (wanted == emitting[i] || !particles.object) continue;
        emitting[i] = wanted;
        if (auto* system = particles.object->getComponent<ParticleSystem>()) {
            system->settings().emissionEnabled = wanted;
        }
    }
}

}  // namespace

// Order matters: the suspension gives the tyre its load, the tyre gives the spin its slip, and the
// visual is placed last from the new compression, steering and spin.
void stepWheel(WheelCollider& wheel, RigidBody& body, const WheelDrive& drive,
               const VehicleTuning& tuning, const VehicleSettings& settings, float step) {
    WheelAccess::setSteerAngle(wheel, drive.steerAngle);
    const Suspension suspension = castSuspension(wheel, body);
    WheelAccess::setCompression(wheel, suspension.compression);
    WheelHit hit;
    if (suspension.grounded) {
        hit = applyTyre(wheel, body, suspension, drive, tuning, settings, step);
    }
    WheelAccess::setGround(wheel, suspension.grounded, hit);
    spinWheel(wheel, body, suspension.grounded ? &hit : nullptr, drive.locked, step);
    switchParticles(wheel, suspension.grounded ? &hit : nullptr, settings);
    placeVisual(wheel);
}

// Clears the contact and compression so nothing reads old ones. The steering angle and spin stay,
// so the visual drops without turning.
void idleWheel(WheelCollider& wheel) {
    WheelAccess::setGround(wheel, false, {});
    WheelAccess::setCompression(wheel, 0.0f);
    placeVisual(wheel);
}

}  // namespace engine
