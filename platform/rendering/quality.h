#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's graphics quality levels: 0 "High", 1 "Medium", 2 "Low". The
// game starts at level 0 until a setting is applied.
struct Quality {
    static const std::vector<std::string>& levelNames();
    static int level();
    // A level outside the list is clamped to the nearest one.
    static void setLevel(int level);
    // Lights drawn per pixel; the rest are drawn per vertex. Starts at 4.
    static int pixelLightCount();
    static void setPixelLightCount(int count);
};

}  // namespace engine
