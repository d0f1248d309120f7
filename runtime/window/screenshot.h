#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The pixels of the current framebuffer, top row first, 4 bytes (RGBA) each.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Red, green, blue and alpha of the pixel at (x, y) from the top left.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[static_cast<std::size_t>((y * width + x) * 4)];
    }
};

// Reads what has been drawn into the current framebuffer (before it is shown).
FramePixels readFramePixels(int width, int height);
// Writes the pixels as a PNG file; false with the reason in `error`.
bool savePng(const FramePixels& pixels, const std::string& path, std::string& error);

}  // namespace engine
