#include "runtime/gui/recording_gui.h"

#include "platform/engine/time.h"

namespace engine {

// The first label of a new frame starts that frame's list: each pass redraws
// the whole GUI, so what an earlier frame drew is gone from the screen.
void RecordingGui::label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    const std::int64_t now = Time::frameCount();
    if (now != frame_) {
        labels_.clear();
        frame_ = now;
    }
    labels_.push_back({rect, std::string(text), style});
}

}  // namespace engine
