#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/navigation.h"
#include "runtime/math/flat.h"

namespace engine {

void NavigationMarkers::addTarget(GameObject& target) {
    if (markerFor(target)) return;
    markers_.push_back({Ref<GameObject>(target)});
}

void NavigationMarkers::removeTarget(const GameObject& target) {
    std::erase_if(markers_, [&](const Marker& marker) { return marker.target.get() == &target; });
}

const NavigationMarkers::Marker* NavigationMarkers::markerFor(const GameObject& target) const {
    for (const Marker& marker : markers_) {
        if (marker.target.get() == &target) return &marker;
    }
    return nullptr;
}

void NavigationMarkers::onLateUpdate() {
    const Transform* player = player_.get();
    const Transform* view = camera_ ? camera_.get() : player;
    for (Marker& marker : markers_) {
        const GameObject* target = marker.target.get();
        marker.visible = target && target->activeInHierarchy() && player;
        if (!marker.visible) continue;
        const Vector3 toTarget = target->transform().position() - player->position();
        marker.distance = toTarget.magnitude();
        marker.bearing = signedAngle(flat(view->forward()), flat(toTarget), Vector3::up());
    }
}

}  // namespace engine
