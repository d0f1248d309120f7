/*
 * Maps a speed to one of kBands equal steps, and a step to its colour and legend text, so that
 * users of the scale agree on the limits.
 */
#include "app/report/speed_scale.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace report {
namespace {

constexpr std::array<const char*, kBands> kColours{"#3b4cc0", "#4a86d4", "#36afc4", "#47bd7e",
                                                   "#9cc442", "#e6bd2e", "#ef7f26", "#d2302a"};
constexpr double kBandWidth = kTopSpeed / kBands;

}  // namespace

int speedBand(double speed) {
    // Bands are 4 m/s wide: 13.5 gives band 3, while 40 would give 10 and is held at 7.
    return std::clamp(static_cast<int>(std::floor(speed / kBandWidth)), 0, kBands - 1);
}

const char* bandColour(int band) {
    return kColours[static_cast<std::size_t>(std::clamp(band, 0, kBands - 1))];
}

std::string bandLabel(int band) {
    const double low = band * kBandWidth;
    // The last band has no upper limit because speedBand puts faster speeds there too.
    if (band == kBands - 1) return fmt::format("{:.0f}+ m/s", low);
    return fmt::format("{:.0f}-{:.0f} m/s", low, low + kBandWidth);
}

}  // namespace report
