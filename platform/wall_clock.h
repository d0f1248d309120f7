#pragma once

#include <chrono>

#include "platform/services.h"

namespace engine {

// The device's clocks in real time, whatever the game's time scale. Callable
// from any thread (the ad network's callbacks read it).
class WallClock {
  public:
    virtual ~WallClock() = default;
    // The device's date and time as the player has set it: it jumps when the
    // player or the network changes it. For showing, never for measuring.
    virtual std::chrono::system_clock::time_point localTime() const = 0;
    // Seconds of real time since an arbitrary start. Only ever moves forward,
    // at real-time pace: a change of the local time cannot move it. For spans
    // such as how long an ad may be kept.
    virtual double elapsedSeconds() const = 0;

    class Null;
};

// No clock installed: the machine's own clocks.
class WallClock::Null final : public WallClock {
  public:
    std::chrono::system_clock::time_point localTime() const override {
        return std::chrono::system_clock::now();
    }
    double elapsedSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

inline WallClock& wallClock() {
    return service<WallClock>();
}

}  // namespace engine
