#pragma once

#include <chrono>

namespace engine {

// Where the engine reads real time from, in seconds.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// Real time stands still until advanced by hand: tests and headless runs.
class VirtualClock final : public Clock {
  public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

// The machine's monotonic clock, for live play.
class SteadyClock final : public Clock {
  public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace engine
