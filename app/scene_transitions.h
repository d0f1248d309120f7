#pragma once

namespace engine {
class Scene;
}

// Prints a line with the game time each time the active scene changes. Polled
// once a frame: a load replaces the scene at most once a frame, and the new
// scene is made while the old one still exists, so the two never share an address.
class SceneTransitions {
  public:
    void poll();

  private:
    const engine::Scene* shown_ = nullptr;
};
