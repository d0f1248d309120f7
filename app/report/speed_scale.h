#pragma once

#include <string>

namespace report {

// The colours the map and the plots give to speeds: from blue at a standstill
// to red at kTopSpeed and above, in kBands steps so a path reads as a few
// stretches of one colour each.
inline constexpr double kTopSpeed = 32.0;  // metres per second
inline constexpr int kBands = 8;

int speedBand(double speed);
const char* bandColour(int band);
// The speeds a band covers, for the legend ("11-15 m/s").
std::string bandLabel(int band);

}  // namespace report
