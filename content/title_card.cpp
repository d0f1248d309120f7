/*
 * Builds a title card from one canvas object carrying the backdrop image, with two text children
 * made by a shared helper. The layout is fixed here; callers supply only the two strings.
 */
#include "content/title_card.h"

#include "platform/engine/objects.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

constexpr engine::Color kBackdrop{0.04f, 0.05f, 0.08f, 1.0f};
constexpr engine::Color kLine{0.7f, 0.74f, 0.82f, 1.0f};

void text(engine::Transform& card, const std::string& name, const std::string& shown, int size,
          engine::Color color, float height) {
    auto& label = engine::createObject(name, &card).addComponent<engine::ui::Text>();
    label.setText(shown);
    label.setFontSize(size);
    label.setColor(color);
    // Centred across the card, with height as a fraction of it: the title at 0.55 sits above the
    // line at 0.42. The box is a fixed 1600 by 160, whatever the font size.
    label.setRect({{0.5f, height}, {}, {1600, 160}, {0.5f, 0.5f}});
}

}  // namespace

void buildTitleCard(const std::string& title, const std::string& line) {
    engine::GameObject& card = engine::createObject("TitleCard");
    card.addComponent<engine::ui::Canvas>();
    auto& backdrop = card.addComponent<engine::ui::Image>();
    backdrop.setColor(kBackdrop);
    backdrop.setRect({{0.5f, 0.5f}, {}, {1920, 1080}, {0.5f, 0.5f}});
    text(card.transform(), "Title", title, 110, engine::Color::white(), 0.55f);
    text(card.transform(), "Line", line, 40, kLine, 0.42f);
}

}  // namespace content
