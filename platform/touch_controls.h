#pragma once

#include <string_view>

#include "platform/services.h"

namespace engine {

// The on-screen touch controls' axes, by name. The touch input writes them, and
// tests set them by hand; an axis never set reads 0. With no touch controls
// installed every axis reads 0 and writes are dropped.
class TouchControls {
  public:
    // The camera swipe, each about -1..1.
    static constexpr std::string_view kCameraX = "Camera X";
    static constexpr std::string_view kCameraY = "Camera Y";
    // Drag deltas of the current touch.
    static constexpr std::string_view kMouseX = "Mouse X";
    static constexpr std::string_view kMouseY = "Mouse Y";
    // The walking joystick, -1..1, and the jump button, 0 or 1.
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    static constexpr std::string_view kJump = "Jump";

    virtual ~TouchControls() = default;
    virtual float axis(std::string_view name) const = 0;
    virtual void setAxis(std::string_view name, float value) = 0;

    class Null;
};

class TouchControls::Null final : public TouchControls {
  public:
    float axis(std::string_view) const override { return 0; }
    void setAxis(std::string_view, float) override {}
};

inline TouchControls& touchControls() {
    return service<TouchControls>();
}

}  // namespace engine
