#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui.h"

namespace engine {

class QuadBatch;
class TextPainter;
class RenderTargets;

// The immediate-mode GUI of the window: what the frame's GUI pass draws is
// kept in drawing order and painted over the canvases. A texture with a
// picture (a render texture the window has drawn) shows it; a texture without
// pixels (an image asset: their pixels are not loaded) is black under its
// tint, as the screen fade's texture is.
class WindowGui final : public Gui {
  public:
    void label(GuiRect rect, std::string_view text, const GuiStyle& style) override;
    void drawTexture(GuiRect rect, std::shared_ptr<const Texture> texture, Color tint) override;

    // The frame that drew last, if it is `frame`; nothing otherwise.
    void paint(std::int64_t frame, QuadBatch& batch, TextPainter& text,
               const RenderTargets& pictures) const;

  private:
    struct Drawing {
        GuiRect rect;
        // A label's text and style, or a texture and its tint.
        std::string text;
        GuiStyle style;
        std::shared_ptr<const Texture> texture;
        Color tint;
    };
    void beginDrawing();

    std::vector<Drawing> drawings_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
