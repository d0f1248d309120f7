#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/ground_material.h"

namespace engine {

// Settings shared by the vehicles of a game: the ground-material table, the
// particle switch, the nitrous blow-off clips and the kind of driving controls.
struct VehicleSettings {
    ControllerType controllerType = ControllerType::Mobile;
    // Off: wheels make no ground particles at all.
    bool useParticleEffects = true;
    // In table order; ground whose material is not listed uses the first entry's grip.
    std::vector<GroundMaterial> groundMaterials{GroundMaterial{}};
    // The clips played, one at random, when a nitrous burn stops.
    std::vector<AudioClip> blowoffClips;

    // The ground material for a physics material name: its entry, else the first
    // one, else null for an empty table.
    const GroundMaterial* groundMaterial(const std::string& physicsMaterial) const;

    // Shared, unchangeable defaults: on-screen controls, particles on, one default
    // material, no clips.
    static std::shared_ptr<const VehicleSettings> defaults();
};

}  // namespace engine
