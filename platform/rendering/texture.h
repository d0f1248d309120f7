#pragma once

#include <string>

namespace engine {

// An image asset, known by name and pixel size; shared between materials.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
