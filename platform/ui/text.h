#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// A text label. The string is kept exactly as written, rich-text markup such as
// "<color=red>" included; whether markup is interpreted is the renderer's
// business, told by supportRichText().
class Text : public Widget {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool supportRichText() const { return supportRichText_; }
    void setSupportRichText(bool support) { supportRichText_ = support; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

  private:
    std::string text_;
    Color color_ = Color::black();
    bool supportRichText_ = true;
    int fontSize_ = 14;
};

}  // namespace engine::ui
