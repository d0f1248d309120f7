#pragma once

namespace engine {

// What the platform reports of the device the game runs on.
struct Device {
    // Installed system memory in megabytes.
    static int systemMemorySize();
};

}  // namespace engine
