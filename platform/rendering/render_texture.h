#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/rendering/render_record.h"
#include "platform/rendering/texture.h"

namespace engine {

class Camera;

// An image a camera draws into instead of the screen, which materials can then
// show (a mirror, a preview). Made by size; released at once when its owner
// is done with it. It keeps the renders it received in the latest frame that
// drew into it, so a test or a tool sees what it holds.
class RenderTexture final : public Texture {
  public:
    struct Def {
        std::string name;
        int width = 256;
        int height = 256;
        // Bits of the depth buffer: 0, 16 or 24.
        int depthBits = 16;
        // Sampled as a power-of-two texture (mipmaps, wrapping).
        bool powerOfTwo = false;
        // Kept out of saved scenes: made at run time by a component.
        bool savedWithScene = true;
    };

    // Null, with an error line, for a width or height of 0 or less.
    static std::shared_ptr<RenderTexture> create(Def def);

    int depthBits() const { return depthBits_; }
    bool powerOfTwo() const { return powerOfTwo_; }
    bool savedWithScene() const { return savedWithScene_; }
    // False once released: cameras drawing into it draw nothing.
    bool isCreated() const { return created_; }
    // Frees the image now; the object stays valid for whoever still holds it.
    void release();

    // Every render it ever received.
    std::int64_t renderCount() const { return renderCount_; }
    // The renders of the latest frame that drew into it, in order.
    std::span<const RenderRecord> latestFrameRenders() const { return {records_.data(), used_}; }
    // The last of those, or null before the first render.
    const RenderRecord* lastRender() const { return used_ ? &records_[used_ - 1] : nullptr; }

  private:
    friend class Camera;
    explicit RenderTexture(const Def& def);
    void keep(const RenderRecord& record);

    int depthBits_;
    bool powerOfTwo_;
    bool savedWithScene_;
    bool created_ = true;
    std::int64_t renderCount_ = 0;
    // Reused from frame to frame, so a render every frame allocates nothing.
    std::vector<RenderRecord> records_;
    std::size_t used_ = 0;
};

}  // namespace engine
