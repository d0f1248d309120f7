#pragma once

#include <string_view>

namespace engine {

// The on-screen touch controls' axes, by name. The touch input writes them (and
// tests set them by hand); an axis never set reads 0. Like the screen they come
// from, they are one set for the whole process: resetAxes() clears them.
struct TouchControls {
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

    static float axis(std::string_view name);
    static void setAxis(std::string_view name, float value);
    static void resetAxes();
};

}  // namespace engine
