/*
 * Finds waypoints on a closed route by index. Both lookups give 0 for an empty route, so callers
 * check for waypoints before indexing.
 */
#include "platform/traffic.h"

namespace engine {

std::size_t TrafficRoute::nearest(Vector3 point) const {
    std::size_t best = 0;
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        if ((waypoints[i] - point).sqrMagnitude() < (waypoints[best] - point).sqrMagnitude())
            best = i;
    }
    return best;
}

std::size_t TrafficRoute::next(std::size_t index) const {
    return waypoints.empty() ? 0 : (index + 1) % waypoints.size();
}

}  // namespace engine
