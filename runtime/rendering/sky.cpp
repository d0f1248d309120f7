/*
 * Holds the one skybox material shared by the whole program, null until set; setting null removes
 * it.
 */
#include "platform/rendering/sky.h"

namespace engine {
namespace {

std::shared_ptr<Material>& currentSkybox() {
    static std::shared_ptr<Material> skybox;
    return skybox;
}

}  // namespace

std::shared_ptr<Material> Sky::skybox() {
    return currentSkybox();
}

void Sky::setSkybox(std::shared_ptr<Material> material) {
    currentSkybox() = std::move(material);
}

}  // namespace engine
