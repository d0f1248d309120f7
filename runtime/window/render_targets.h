#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rendering/render_texture.h"
#include "platform/rendering/texture.h"

namespace engine {

// The pictures of the game's render textures: an OpenGL texture with a depth
// buffer for each one the window has drawn, kept while the render texture
// lives and is not released. Needs a current context.
class RenderTargets {
  public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // The OpenGL texture holding the texture's picture; 0 for a texture without
    // one (an image asset, whose pixels are not loaded, or a render texture
    // not drawn yet).
    unsigned pictureOf(const Texture& texture) const;
    // Whether the render texture received a render since its picture was drawn.
    bool needsDrawing(const RenderTexture& texture) const;
    // Makes the texture's picture the target of drawing (its size, at most
    // 2048 pixels a side, as the viewport) and counts it as drawn; false when
    // no framebuffer can be made.
    bool beginDrawing(const std::shared_ptr<const RenderTexture>& texture);
    // Back to the window's own framebuffer.
    static void endDrawing(int windowWidth, int windowHeight);
    // Frees the pictures of textures gone or released.
    void sweep();

  private:
    struct Target {
        std::weak_ptr<const RenderTexture> texture;
        const RenderTexture* key = nullptr;
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned depth = 0;
        int width = 0;
        int height = 0;
        std::int64_t drawnRenders = -1;
    };
    Target* find(const RenderTexture* texture);
    const Target* find(const RenderTexture* texture) const;
    static void release(Target& target);
    static bool allocate(Target& target, int width, int height);

    std::vector<Target> targets_;
};

}  // namespace engine
