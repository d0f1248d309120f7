/*
 * Adds the time elapsed since construction and the offset to a fixed start: 12:00, 60 seconds and
 * an offset of 3600 give 13:01.
 */
#include "runtime/device/wall_clock_stand_in.h"

namespace engine {

// elapsedAtStart_ is read through elapsed_, which must therefore stay declared before it.
WallClockStandIn::WallClockStandIn(std::function<double()> elapsed,
                                   std::chrono::system_clock::time_point localStart)
    : elapsed_(std::move(elapsed)), localStart_(localStart), elapsedAtStart_(elapsed_()) {}

std::chrono::system_clock::time_point WallClockStandIn::localTime() const {
    const auto since = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(elapsed_() - elapsedAtStart_));
    return localStart_ + since + std::chrono::seconds(offset_.load());
}

}  // namespace engine
