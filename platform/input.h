#pragma once

#include <cstdint>

#include "platform/math/vector3.h"
#include "platform/services.h"

namespace engine {

// The keys the game listens to.
enum class KeyCode : std::uint8_t {
    W,
    A,
    S,
    D,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Escape,
    Return,
};
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Return) + 1;

// The device's keys and motion sensor. Key changes arrive between frames, so a
// frame sees a key go down or up for that frame only.
class Input {
  public:
    virtual ~Input() = default;
    // Held down now.
    virtual bool getKey(KeyCode key) const = 0;
    // Went down, or came up, since the frame before.
    virtual bool getKeyDown(KeyCode key) const = 0;
    virtual bool getKeyUp(KeyCode key) const = 0;
    // In g: x toward the right edge of the screen, y toward its top, z out of it.
    virtual Vector3 acceleration() const = 0;

    class Null;
};

// No keyboard and a device lying flat at rest.
class Input::Null final : public Input {
  public:
    bool getKey(KeyCode) const override { return false; }
    bool getKeyDown(KeyCode) const override { return false; }
    bool getKeyUp(KeyCode) const override { return false; }
    Vector3 acceleration() const override { return {0.0f, 0.0f, -1.0f}; }
};

inline Input& input() {
    return service<Input>();
}

}  // namespace engine
