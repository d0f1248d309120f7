#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A loaded scene: the objects a builder made, plus whatever was created into it.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    // The scene's place in the registered list; -1 for the surviving scene.
    int buildIndex() const { return buildIndex_; }

  private:
    std::string name_;
    int buildIndex_;
};

// Progress of a requested scene load.
struct SceneLoad {
    bool done = false;
    bool failed = false;
};

// Scene loading. A load replaces the active scene at the start of the next frame
// (right after the time is sampled): every object of the old scene is destroyed
// (its delayed calls and routines with it) except those kept across loads, then
// the new scene is built, created and enabled; its behaviours start in that same
// frame. When several loads are requested before that point, the last one wins.
namespace scenes {
std::shared_ptr<const SceneLoad> loadAsync(std::string_view name);
std::shared_ptr<const SceneLoad> loadAsync(int buildIndex);
Scene& active();
// Number of scenes registered (the valid build indices are 0 to count - 1).
int registeredCount();
// Build index of a registered scene, or -1.
int buildIndexOf(std::string_view name);
}  // namespace scenes

}  // namespace engine
