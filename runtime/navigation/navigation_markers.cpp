/*
 * Tracks target objects and refreshes each one's visibility, distance and bearing late in the
 * frame. Markers sit in a vector, with a map from object address to position for quick lookup, so
 * the two must change together.
 */
#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/navigation.h"
#include "runtime/math/flat.h"

namespace engine {

void NavigationMarkers::addTarget(GameObject& target) {
    if (markerFor(target)) return;
    index_[&target] = markers_.size();
    markers_.push_back({Ref<GameObject>(target)});
}

void NavigationMarkers::removeTarget(const GameObject& target) {
    std::erase_if(markers_, [&](const Marker& marker) { return marker.target.get() == &target; });
    // Erasing shifts later markers down, so the stored positions are rebuilt.
    index_.clear();
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (const GameObject* kept = markers_[i].target.get()) index_[kept] = i;
    }
}

void NavigationMarkers::clearTargets() {
    markers_.clear();
    index_.clear();
}

const NavigationMarkers::Marker* NavigationMarkers::markerFor(const GameObject& target) const {
    const auto found = index_.find(&target);
    if (found == index_.end()) return nullptr;
    const Marker& marker = markers_[found->second];
    // An entry can outlive its object and the address can be reused, so the Ref decides.
    return marker.target.get() == &target ? &marker : nullptr;
}

void NavigationMarkers::onLateUpdate() {
    const Transform* player = player_.get();
    const Transform* view = camera_ ? camera_.get() : player;
    for (Marker& marker : markers_) {
        const GameObject* target = marker.target.get();
        marker.visible = target && target->activeInHierarchy() && player;
        // A hidden marker keeps its last distance and bearing; read them only while visible is
        // set.
        if (!marker.visible) continue;
        const Vector3 toTarget = target->transform().position() - player->position();
        marker.distance = toTarget.magnitude();
        marker.bearing = signedAngle(flat(view->forward()), flat(toTarget), Vector3::up());
    }
}

}  // namespace engine
