/*
 * Records GUI calls as a list for the current frame and replays it as text and quads. The
 * recording calls go through beginDrawing, which drops the older list at the first drawing of a
 * new frame; paint follows call order, so later drawings cover earlier ones.
 */
#include "runtime/window/window_gui.h"

#include "platform/engine/time.h"
#include "runtime/window/quad_batch.h"
#include "runtime/window/render_targets.h"
#include "runtime/window/rich_text.h"
#include "runtime/window/text_painter.h"

namespace engine {
namespace {

constexpr int kDefaultLabelSize = 18;

}  // namespace

// Each pass redraws the whole GUI: the first drawing of a new frame starts afresh.
void WindowGui::beginDrawing() {
    const std::int64_t now = Time::frameCount();
    if (now == frame_) return;
    drawings_.clear();
    frame_ = now;
}

void WindowGui::label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    beginDrawing();
    drawings_.push_back({rect, std::string(text), style, nullptr, {}});
}

void WindowGui::drawTexture(GuiRect rect, std::shared_ptr<const Texture> texture, Color tint) {
    // Returning before beginDrawing means a null texture does not clear the list.
    if (!texture) return;
    beginDrawing();
    drawings_.push_back({rect, {}, {}, std::move(texture), tint});
}

void WindowGui::paint(std::int64_t frame, QuadBatch& batch, TextPainter& text,
                      const RenderTargets& pictures) const {
    // A frame without drawings leaves the old list in place; this test keeps it from being painted
    // again.
    if (frame != frame_) return;
    for (const Drawing& drawing : drawings_) {
        const PixelRect rect{drawing.rect.x, drawing.rect.y, drawing.rect.width,
                             drawing.rect.height};
        if (!drawing.texture) {
            const int size =
                drawing.style.fontSize > 0 ? drawing.style.fontSize : kDefaultLabelSize;
            text.draw(batch, plainText(drawing.text), rect, size, 1.0f, drawing.style.textColor,
                      drawing.style.alignment);
        } else if (const unsigned picture = pictures.pictureOf(*drawing.texture)) {
            // Pictures are stored bottom row first.
            batch.image(picture, rect, drawing.tint, {0, 1}, {1, 0});
        } else {
            // The tint's colour is dropped and its alpha kept: (1, 0, 0, 0.5) fills
            // half-transparent black.
            batch.fill(rect, {0.0f, 0.0f, 0.0f, drawing.tint.a});
        }
    }
}

}  // namespace engine
