#pragma once

#include <memory>

#include "platform/rendering/material.h"

namespace engine {

// The scene-wide look of the sky: the skybox material every camera clears to.
struct Sky {
    static std::shared_ptr<Material> skybox();
    // Null: no sky (cameras clear to their background colour).
    static void setSkybox(std::shared_ptr<Material> material);
};

}  // namespace engine
