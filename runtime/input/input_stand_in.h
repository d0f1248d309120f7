#pragma once

#include <array>
#include <cstdint>

#include "platform/input.h"

namespace engine {

// Keys pressed and released by hand (tests, a headless autopilot, a desktop
// window's events), and a motion sensor that reads what it is set to. A press
// or release counts for the frame after the one under way, as a device's
// events do; it needs a running engine for its frame count.
class InputStandIn final : public Input {
  public:
    bool getKey(KeyCode key) const override;
    bool getKeyDown(KeyCode key) const override;
    bool getKeyUp(KeyCode key) const override;
    Vector3 acceleration() const override { return acceleration_; }

    void press(KeyCode key);
    void release(KeyCode key);
    // Components that are not finite numbers read as 0.
    void setAcceleration(Vector3 acceleration);

  private:
    struct KeyState {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
    };
    const KeyState& state(KeyCode key) const { return keys_[static_cast<std::size_t>(key)]; }
    KeyState& state(KeyCode key) { return keys_[static_cast<std::size_t>(key)]; }

    std::array<KeyState, kKeyCodeCount> keys_{};
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};
};

}  // namespace engine
