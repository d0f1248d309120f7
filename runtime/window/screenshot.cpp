/*
 * Copies the window's back buffer into memory and writes such pixels to a PNG. The read turns the
 * rows over, and the save reports failures through its return value and `error`.
 */
#include "runtime/window/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>

namespace engine {

FramePixels readFramePixels(int width, int height) {
    FramePixels frame{width, height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    std::vector<std::uint8_t> bottomUp(frame.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width * 4);
    // OpenGL hands over the bottom row first. With height 4, output row 0 comes from read row 3,
    // and row 3 from row 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&frame.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    // What is shown is opaque, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    return frame;
}

bool savePng(const FramePixels& pixels, const std::string& path, std::string& error) {
    // The surface borrows the pixel memory without copying, so `pixels` must outlive it and
    // freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
        pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
