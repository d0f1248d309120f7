#pragma once

#include <cstdint>

#include "platform/pointer.h"

namespace engine {

// A pointer worked by hand (tests, the autopilot, a desktop window's mouse). A
// press or release counts for the frame after the one under way, as a
// device's events do; a move shows at once. Needs a running engine for its
// frame count.
class PointerStandIn final : public Pointer {
  public:
    Vector2 position() const override { return position_; }
    bool held() const override { return held_; }
    bool pressedThisFrame() const override;
    bool releasedThisFrame() const override;

    // Puts the pointer down at a screen point; a press while down only moves it.
    void press(Vector2 at);
    // Non-finite coordinates are ignored.
    void moveTo(Vector2 at);
    void release();

  private:
    Vector2 position_{};
    bool held_ = false;
    std::int64_t downFrame_ = -1;
    std::int64_t upFrame_ = -1;
};

}  // namespace engine
