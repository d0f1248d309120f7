#pragma once

#include <memory>
#include <string_view>

#include "platform/math/color.h"
#include "platform/rendering/texture.h"
#include "platform/services.h"

namespace engine {

// Where text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A rectangle of the immediate-mode GUI, in screen pixels from the top left
// corner, y growing downward.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend constexpr bool operator==(GuiRect, GuiRect) = default;
};

struct GuiStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0;  // 0: the GUI's default size
    Color textColor = Color::white();
};

// The immediate-mode GUI: behaviours draw into it from their onGui hook, and
// whatever they draw lasts for that one frame.
class Gui {
  public:
    virtual ~Gui() = default;
    virtual void label(GuiRect rect, std::string_view text, const GuiStyle& style) = 0;
    // Stretches the texture over the rectangle, its colours multiplied by tint:
    // the tint's alpha fades it (a screen fade draws over the whole screen).
    virtual void drawTexture(GuiRect rect, std::shared_ptr<const Texture> texture, Color tint) = 0;

    class Null;
};

// No GUI installed (a headless run that draws nothing): drawing goes nowhere.
class Gui::Null final : public Gui {
  public:
    void label(GuiRect, std::string_view, const GuiStyle&) override {}
    void drawTexture(GuiRect, std::shared_ptr<const Texture>, Color) override {}
};

inline Gui& gui() {
    return service<Gui>();
}

}  // namespace engine
