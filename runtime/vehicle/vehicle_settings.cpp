/*
 * Looks up a ground's grip and particles by physics material name, and holds the settings shared
 * by cars without their own.
 */
#include "platform/vehicle/vehicle_settings.h"

namespace engine {

const GroundMaterial* VehicleSettings::groundMaterial(const std::string& physicsMaterial) const {
    for (const GroundMaterial& material : groundMaterials) {
        if (material.physicsMaterial == physicsMaterial) return &material;
    }
    // An unmatched name gets the first entry; null means the list is empty.
    return groundMaterials.empty() ? nullptr : &groundMaterials.front();
}

std::shared_ptr<const VehicleSettings> VehicleSettings::defaults() {
    static const auto shared = std::make_shared<const VehicleSettings>();
    return shared;
}

}  // namespace engine
