/*
 * Named axis values in one table shared by the whole process; an axis that was never set, or was
 * cleared, reads as 0.
 */
#include "platform/touch_controls.h"

#include <cmath>
#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, float, std::less<>>& axes() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static std::map<std::string, float, std::less<>> values;
    return values;
}

}  // namespace

float TouchControls::axis(std::string_view name) {
    const auto found = axes().find(name);
    return found == axes().end() ? 0.0f : found->second;
}

void TouchControls::setAxis(std::string_view name, float value) {
    axes()[std::string(name)] = std::isfinite(value) ? value : 0.0f;
}

void TouchControls::resetAxes() {
    axes().clear();
}

}  // namespace engine
