/*
 * Answers ground contact queries from the state the last physics step stored, and creates a
 * wheel's ground particle systems, one for each ground material that has a template.
 */
#include "platform/vehicle/wheel_collider.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/vehicle/vehicle_controller.h"

namespace engine {

void WheelCollider::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// Leaves the caller's hit untouched when the wheel is off the ground, so check the result before
// reading it.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    hit.collider = hitCollider_.get();
    return true;
}

void WheelCollider::GenrateWheelParticals() {
    const VehicleController* controller = getComponentInParent<VehicleController>();
    const auto settings =
        controller && controller->settings ? controller->settings : VehicleSettings::defaults();
    if (!settings->useParticleEffects) return;
    for (const GroundMaterial& material : settings->groundMaterials) {
        if (!material.groundParticles.build) continue;
        GameObject& particles = instantiate(material.groundParticles, transform().position(),
                                            transform().rotation(), &transform());
        particles.transform().setLocalPosition({});
        particles.transform().setLocalRotation(Quaternion::identity());
        auto* system = particles.getComponent<ParticleSystem>();
        // Starts silent to agree with the false flags in switchParticles, which touches a system
        // only when its wanted state changes.
        if (system) system->settings().emissionEnabled = false;
        particles_.push_back({material.physicsMaterial, Ref<GameObject>(particles)});
        emissionHandle_ = Ref<ParticleSystem>(system);
    }
}

}  // namespace engine
