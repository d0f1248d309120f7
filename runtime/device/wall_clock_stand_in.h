#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include "platform/wall_clock.h"

namespace engine {

// The device's clocks, driven by a source of elapsed real time: the virtual
// clock's in a stepped run (so a run replays to the byte), the machine's steady
// clock in live play. The local time starts at a given moment, moves with the
// elapsed time, and can be set off by hand, as a player changing the device's
// time does; the elapsed time never follows it.
class WallClockStandIn final : public WallClock {
  public:
    WallClockStandIn(std::function<double()> elapsed,
                     std::chrono::system_clock::time_point localStart);

    std::chrono::system_clock::time_point localTime() const override;
    double elapsedSeconds() const override { return elapsed_(); }

    // The player sets the device's time this far from where it would be.
    void setLocalTimeOffset(std::chrono::seconds offset) { offset_ = offset.count(); }

  private:
    const std::function<double()> elapsed_;
    const std::chrono::system_clock::time_point localStart_;
    const double elapsedAtStart_;
    std::atomic<long long> offset_{0};
};

}  // namespace engine
