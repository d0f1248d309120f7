#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/scenes.h"

namespace engine {

// The loading-screen package: loads a scene by name while its loading overlay
// covers the screen. Callers fire and forget. The overlay goes when the load
// fails or, for a loader kept across loads, once the new scene is in; otherwise
// it goes with the old scene. (The engine's own scenes::loadAsync is the load
// without a loading screen.)
class SceneLoader : public Behaviour {
  public:
    void loadScene(std::string_view name);
    bool overlayShown() const { return overlayShown_; }
    // The scene last asked for; empty before the first request.
    const std::string& requestedScene() const { return requested_; }

  protected:
    void onUpdate() override;

  private:
    std::shared_ptr<const SceneLoad> load_;
    std::string requested_;
    bool overlayShown_ = false;
};

}  // namespace engine
