#pragma once

#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// A picture asset for images, known by name and pixel size.
struct Sprite {
    std::string name;
    Vector2 size{};
};

enum class ImageType { Simple, Filled };

// An image widget; a filled image shows only the part given by its fill amount,
// as gauges and fuel bars do.
class Image : public Widget {
  public:
    std::shared_ptr<const Sprite> sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    // 0 (nothing shown) to 1 (all of it); values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // A backdrop that catches the pointer, so nothing beneath it is pressed
    // (ui::EventSystem). Off by default: most images are only looked at.
    bool blocksPointer() const { return blocksPointer_; }
    void setBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white();
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.0f;
    bool blocksPointer_ = false;
};

}  // namespace engine::ui
