#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui.h"

namespace engine {

// The GUI of a run without a window: it keeps what the latest GUI pass drew,
// for tests and for a text view of the screen.
class RecordingGui final : public Gui {
  public:
    struct Label {
        GuiRect rect;
        std::string text;
        GuiStyle style;
    };

    void label(GuiRect rect, std::string_view text, const GuiStyle& style) override;

    // The labels of the frame that drew last, in drawing order.
    const std::vector<Label>& labels() const { return labels_; }
    // The frame those labels belong to (0 before anything was drawn).
    std::int64_t frame() const { return frame_; }

  private:
    std::vector<Label> labels_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
