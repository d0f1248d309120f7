/*
 * Puts up an overlay while a scene loads in the background, then polls the load and drops the
 * overlay once it finishes or fails.
 */
#include "platform/scene_loader.h"

namespace engine {

void SceneLoader::loadScene(std::string_view name) {
    requested_ = std::string(name);
    overlayShown_ = true;
    load_ = scenes::loadAsync(name);
    if (load_->failed) overlayShown_ = false;
}

void SceneLoader::onUpdate() {
    if (overlayShown_ && load_ && (load_->done || load_->failed)) overlayShown_ = false;
}

}  // namespace engine
