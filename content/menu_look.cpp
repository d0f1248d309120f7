#include "content/menu_look.h"

#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::Color;

// Buttons at least this wide in canvas pixels are the screens' main actions.
constexpr float kWideButton = 300.0f;
constexpr Color kTrack{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kLock{0.8f, 0.15f, 0.15f, 0.95f};
constexpr int kSmallestText = 20;

// The largest size up to a share of its rectangle's height at which the text,
// wrapped at spaces, fits the rectangle (a glyph is about 0.6 of the size wide,
// a line 1.25 of it high).
int fittingSize(const engine::ui::Text& text, float share, int largest) {
    const engine::Vector2 room = text.rect().size * 0.9f;
    std::size_t longest = 1;
    std::size_t run = 0;
    for (const char c : text.text()) {
        run = c == ' ' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    const auto chars = static_cast<float>(std::max<std::size_t>(text.text().size(), 1));
    int size = std::min(largest, static_cast<int>(text.rect().size.y * share));
    for (; size > kSmallestText; --size) {
        const float glyph = 0.6f * static_cast<float>(size);
        const float lines = std::ceil(chars * glyph / room.x);
        if (static_cast<float>(longest) * glyph <= room.x &&
            lines * 1.25f * static_cast<float>(size) <= room.y) {
            break;
        }
    }
    return std::max(size, kSmallestText);
}

// Backdrops veil; a filled image is a gauge's fill, an image holding others a
// gauge's track; any other image still white is the lock badge.
void dressImage(engine::ui::Image& image, bool underBackdrop) {
    if (image.blocksPointer()) {
        image.setColor(underBackdrop ? Color::clear() : palette::kUiCard);
    } else if (image.type() == engine::ui::ImageType::Filled) {
        image.setColor(palette::kUiGold);
    } else if (image.color() == Color::white()) {
        image.setColor(image.transform().childCount() > 0 ? kTrack : kLock);
    }
}

void dress(engine::GameObject& object, bool underBackdrop) {
    if (auto* button = object.getComponent<engine::ui::Button>()) {
        if (!object.getComponent<engine::ui::Image>()) {
            auto& face = object.addComponent<engine::ui::Image>();
            face.setRect(button->rect());
            face.setColor(button->rect().size.x >= kWideButton ? palette::kUiAction
                                                               : palette::kUiFace);
        }
    } else if (auto* image = object.getComponent<engine::ui::Image>()) {
        dressImage(*image, underBackdrop);
        underBackdrop = underBackdrop || image->blocksPointer();
    }
    if (auto* text = object.getComponent<engine::ui::Text>()) {
        const engine::GameObject* parent =
            object.transform().parent() ? &object.transform().parent()->gameObject() : nullptr;
        const bool label = parent && parent->getComponent<engine::ui::Button>();
        text->setColor(palette::kUiText);
        text->setFontSize(fittingSize(*text, label ? 0.45f : 0.6f, label ? 56 : 110));
    }
    for (engine::Transform* child : object.transform().children()) {
        dress(child->gameObject(), underBackdrop);
    }
}

}  // namespace

void dressMenuCanvas(engine::GameObject& root) {
    dress(root, false);
}

}  // namespace content
