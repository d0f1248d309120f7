#pragma once

#include <cmath>

// A measure for the timeline, rounded to a number of decimals so the lines
// stay short and carry no float noise: the nearest double to a short decimal
// prints as that decimal. Adding zero turns a rounded -0 into 0.
inline double timelineValue(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale + 0.0;
}
