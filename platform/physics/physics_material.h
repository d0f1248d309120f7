#pragma once

#include <string>

namespace engine {

// Surface properties of a collider. The name lets the vehicle layer tell
// asphalt from grass (ground-material tables match on it).
struct PhysicsMaterial {
    std::string name = "Default";
    // Coulomb friction; a contact uses the product of the two colliders' values.
    float friction = 0.6f;
    // 0 no bounce, 1 a perfectly elastic one; a contact uses the product of the two.
    float bounciness = 0.0f;
};

}  // namespace engine
