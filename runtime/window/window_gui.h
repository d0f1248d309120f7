#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui.h"

namespace engine {

// The immediate-mode GUI of the window: keeps the labels of the frame that
// drew last, which the window draws over the canvases.
class WindowGui final : public Gui {
  public:
    struct Label {
        GuiRect rect;
        std::string text;
        GuiStyle style;
    };

    void label(GuiRect rect, std::string_view text, const GuiStyle& style) override;
    // The labels to draw for the frame that just ran (none if it drew none).
    const std::vector<Label>& labels() const;

  private:
    std::vector<Label> labels_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
