/*
 * Axis values kept by name in each object: unset axes read as 0, and non-finite values are stored
 * as 0.
 */
#include "runtime/input/touch_controls_stand_in.h"

#include <cmath>

namespace engine {

float TouchControlsStandIn::axis(std::string_view name) const {
    const auto found = axes_.find(name);
    return found == axes_.end() ? 0.0f : found->second;
}

void TouchControlsStandIn::setAxis(std::string_view name, float value) {
    axes_[std::string(name)] = std::isfinite(value) ? value : 0.0f;
}

}  // namespace engine
