/*
 * Builds a traffic car from the vehicle template and places it on a route. The start position and
 * heading are worked out first, then the template's build step swaps player control for the
 * traffic components.
 */
#include "runtime/traffic/traffic_template.h"

#include <cmath>

#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/math/flat.h"

namespace engine {

GameObject& spawnTrafficCar(TrafficRoute& route, std::size_t waypoint, const VehicleDef& def) {
    // Wraps round the route, so waypoint 7 of 5 starts at 2.
    const std::size_t at = route.waypoints.empty() ? 0 : waypoint % route.waypoints.size();
    const Vector3 position = route.waypoints.empty() ? Vector3{} : route.waypoints[at];
    const Vector3 ahead = route.waypoints.empty()
                              ? Vector3::forward()
                              : flat(route.waypoints[route.next(at)] - position);
    // Yaw 0 faces +z, so a next waypoint straight along +x gives 90 degrees. A single waypoint is
    // its own next one, which leaves no direction and keeps yaw 0.
    const float yaw =
        ahead.sqrMagnitude() > kEpsilon ? std::atan2(ahead.x, ahead.z) * kRad2Deg : 0.0f;
    const Template traffic{def.name, [&route, def](GameObject& root) {
                               // This comes first, because the body and controller fetched below
                               // are used without a null check.
                               buildVehicle(root, def);
                               root.getComponent<RigidBody>()->setKinematic(true);
                               root.getComponent<VehicleController>()->setEnabled(false);
                               root.addComponent<TrafficDriverAI>().route =
                                   Ref<TrafficRoute>(route);
                               root.addComponent<TrafficCar>();
                               root.addComponent<AntiRollBar>();
                           }};
    return instantiate(traffic, position, Quaternion::euler(0.0f, yaw, 0.0f));
}

}  // namespace engine
