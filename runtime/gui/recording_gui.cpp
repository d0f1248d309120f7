#include "runtime/gui/recording_gui.h"

#include "platform/engine/time.h"

namespace engine {

// The first drawing of a new frame starts that frame's lists: each pass redraws
// the whole GUI, so what an earlier frame drew is gone from the screen.
void RecordingGui::beginDrawing() {
    const std::int64_t now = Time::frameCount();
    if (now == frame_) return;
    labels_.clear();
    textures_.clear();
    frame_ = now;
}

void RecordingGui::label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    beginDrawing();
    labels_.push_back({rect, std::string(text), style});
}

void RecordingGui::drawTexture(GuiRect rect, std::shared_ptr<const Texture> texture, Color tint) {
    beginDrawing();
    textures_.push_back({rect, std::move(texture), tint});
}

}  // namespace engine
