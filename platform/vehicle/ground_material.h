#pragma once

#include <string>

#include "platform/engine/objects.h"

namespace engine {

// How tyres fare on one kind of ground, found by the name of the physics
// material on the ground's collider (PhysicsMaterial::name).
struct GroundMaterial {
    std::string physicsMaterial = "Default";
    // Multiply the tyres' grip along and across their rolling direction.
    float forwardGrip = 1.0f;
    float sidewaysGrip = 1.0f;
    // What a wheel throws up here; each wheel makes its own copy (empty: none).
    Template groundParticles;
};

}  // namespace engine
