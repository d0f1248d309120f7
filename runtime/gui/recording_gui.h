#pragma once

#include <cstdint>
#include <memory>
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
    struct TextureDraw {
        GuiRect rect;
        std::shared_ptr<const Texture> texture;
        Color tint;
    };

    void label(GuiRect rect, std::string_view text, const GuiStyle& style) override;
    void drawTexture(GuiRect rect, std::shared_ptr<const Texture> texture, Color tint) override;

    // What the frame that drew last drew, each in drawing order.
    const std::vector<Label>& labels() const { return labels_; }
    const std::vector<TextureDraw>& textures() const { return textures_; }
    // The frame those belong to (0 before anything was drawn).
    std::int64_t frame() const { return frame_; }

  private:
    void beginDrawing();

    std::vector<Label> labels_;
    std::vector<TextureDraw> textures_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
