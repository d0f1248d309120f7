/*
 * Builds a simple start screen as scene objects and can press its own Play button after a delay.
 * build() creates the root, backdrop, labels and button, attaches the caller's callback to the
 * click, and then adds the component that keeps a reference to the button. onUpdate() does nothing
 * unless autoplay was asked for; it then counts time and clicks once, so a timed press runs the
 * same callback as a press by hand.
 */
#include "app/quick_start.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kAutoplayPressAfter = 1.0f;
constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.14f, 1.0f};
constexpr engine::Color kPlayFace{0.96f, 0.55f, 0.12f, 1.0f};
constexpr engine::Color kSubdued{0.72f, 0.77f, 0.86f, 1.0f};

engine::ui::ScreenRect at(float anchorY, engine::Vector2 size) {
    return {{0.5f, anchorY}, {}, size, {0.5f, 0.5f}};
}

engine::ui::Text& label(const std::string& name, engine::Transform& parent, std::string text,
                        int size, engine::Color color, engine::ui::ScreenRect rect) {
    engine::GameObject& object = engine::createObject(name, &parent);
    auto& shown = object.addComponent<engine::ui::Text>();
    shown.setText(std::move(text));
    shown.setFontSize(size);
    shown.setColor(color);
    shown.setRect(rect);
    return shown;
}

}  // namespace

bool QuickStart::sceneHasButtons() {
    const engine::Scene* scene = &engine::scenes::active();
    for (const engine::ui::Button* button : engine::findObjectsOfType<engine::ui::Button>()) {
        // Scenes are compared by address, so a button in another loaded scene does not count, nor
        // does one that is disabled or on an inactive object.
        if (button->isActiveAndEnabled() && &button->gameObject().scene() == scene) return true;
    }
    return false;
}

QuickStart& QuickStart::build(const std::string& choice, bool autoplay,
                              std::function<void()> play) {
    engine::GameObject& root = engine::createObject("QuickStart");
    root.addComponent<engine::ui::Canvas>();
    auto& backdrop = root.addComponent<engine::ui::Image>();
    backdrop.setColor(kBackdrop);
    backdrop.setRect(at(0.5f, {1920, 1080}));
    engine::Transform& parent = root.transform();
    label("Title", parent, "drive-game", 120, engine::Color::white(), at(0.72f, {1400, 200}));
    label("Choice", parent, choice, 48, kSubdued, at(0.58f, {1600, 80}));
    label("Keys", parent,
          "Enter or click: play  -  W A S D or arrows: drive and walk  -  F: get in or out  -  "
          "Space: handbrake  -  Esc: pause",
          30, kSubdued, at(0.1f, {1840, 60}));

    engine::GameObject& button = engine::createObject(kPlayButton, &parent);
    auto& face = button.addComponent<engine::ui::Image>();
    face.setColor(kPlayFace);
    face.setRect(at(0.4f, {520, 150}));
    auto& press = button.addComponent<engine::ui::Button>();
    press.setRect(face.rect());
    press.onClick.addListener(std::move(play));
    // This label is a child of the button and has the button's size, where the other labels hang
    // from the root.
    label("Label", button.transform(), "Play", 72, engine::Color::white(),
          {{0.5f, 0.5f}, {}, {520, 150}, {0.5f, 0.5f}});

    auto& start = root.addComponent<QuickStart>();
    start.playButton = press;
    start.autoplay_ = autoplay;
    return start;
}

void QuickStart::onUpdate() {
    if (!autoplay_) return;
    // Unscaled time keeps the count running even while the game's time scale is zero.
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (shownFor_ >= kAutoplayPressAfter && playButton) {
        // Cleared before the click, so no later update presses again.
        autoplay_ = false;
        playButton->click();
    }
}
