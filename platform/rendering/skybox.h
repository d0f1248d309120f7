#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/rendering/material.h"

namespace engine {

// On a camera's object: while enabled and given a material, that camera clears
// to this sky instead of the scene's (Sky::skybox).
class Skybox final : public Behaviour {
  public:
    std::shared_ptr<Material> material;
};

}  // namespace engine
