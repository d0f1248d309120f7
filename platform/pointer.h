#pragma once

#include "platform/math/vector2.h"
#include "platform/services.h"

namespace engine {

// The primary pointer: the first finger on the touch screen, or the mouse with
// its left button. Positions are screen pixels, (0, 0) at the bottom left.
// Presses and releases arrive between frames, so a frame sees each for that
// frame only, as keys are seen.
class Pointer {
  public:
    virtual ~Pointer() = default;
    virtual Vector2 position() const = 0;
    // Down now.
    virtual bool held() const = 0;
    // Went down, or came up, since the frame before.
    virtual bool pressedThisFrame() const = 0;
    virtual bool releasedThisFrame() const = 0;

    class Null;
};

// No pointer: never down, resting at the bottom left.
class Pointer::Null final : public Pointer {
  public:
    Vector2 position() const override { return {}; }
    bool held() const override { return false; }
    bool pressedThisFrame() const override { return false; }
    bool releasedThisFrame() const override { return false; }
};

inline Pointer& pointer() {
    return service<Pointer>();
}

}  // namespace engine
