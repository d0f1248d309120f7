#pragma once

namespace engine {

// Clocks add up frame times, so a wait of a whole number of frames can land a
// hair short of its due time (300 frames of 1/60 s are not exactly 5 s). Due
// times within this margin count as reached.
inline constexpr double kDueTolerance = 1e-6;

}  // namespace engine
