#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Transform;

// The on-screen navigation markers. The game tells it which camera is the
// player's view and which transform is the player; after every update it keeps,
// for each target, how far it is from the player and which way it lies from the
// camera's heading. How markers are drawn on the marker canvas is the renderer's.
class NavigationMarkers : public Behaviour {
  public:
    Ref<GameObject> markerCanvas;

    struct Marker {
        Ref<GameObject> target;
        bool visible = false;   // the target exists and is active, and a player is set
        float distance = 0.0f;  // metres from the player
        // Degrees from the camera's heading (without a camera, the player's), positive to the
        // right.
        float bearing = 0.0f;
    };

    void setPlayerCamera(Transform* camera) { camera_ = Ref<Transform>(camera); }
    Transform* playerCamera() const { return camera_.get(); }
    void setPlayer(Transform* player) { player_ = Ref<Transform>(player); }
    Transform* player() const { return player_.get(); }

    void addTarget(GameObject& target);
    void removeTarget(const GameObject& target);
    void clearTargets();
    const std::vector<Marker>& markers() const { return markers_; }
    // The marker of a target, or null.
    const Marker* markerFor(const GameObject& target) const;

  protected:
    void onLateUpdate() override;

  private:
    Ref<Transform> camera_;
    Ref<Transform> player_;
    std::vector<Marker> markers_;
    // Where each target's marker is, so adding thousands of targets stays linear.
    // An entry may outlive its target; a marker whose target is gone never matches.
    std::unordered_map<const GameObject*, std::size_t> index_;
};

}  // namespace engine
