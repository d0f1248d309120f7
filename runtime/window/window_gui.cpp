#include "runtime/window/window_gui.h"

#include "platform/engine/time.h"

namespace engine {

void WindowGui::label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    if (Time::frameCount() != frame_) {
        labels_.clear();
        frame_ = Time::frameCount();
    }
    labels_.push_back({rect, std::string(text), style});
}

const std::vector<WindowGui::Label>& WindowGui::labels() const {
    static const std::vector<Label> none;
    return Time::frameCount() == frame_ ? labels_ : none;
}

}  // namespace engine
