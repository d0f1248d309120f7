/*
 * Feeds window positions to the game's pointer and turns drags that start off the controls into
 * joystick and swipe values. down() opens a drag as undecided; update(), which expects one call a
 * frame, settles what it is and returns the swipe, while joystick() reads the same drag state.
 * Typed text goes to the field the event system has focused.
 */
#include "runtime/window/pointer_input.h"

#include <algorithm>
#include <string>

#include "platform/engine/objects.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "runtime/input/pointer_stand_in.h"

namespace engine {
namespace {

// Window pixels of drag for a full joystick deflection, and for a full swipe in one frame.
constexpr float kJoystickReach = 90.0f;
constexpr float kSwipeReach = 25.0f;

ui::EventSystem* eventSystem() {
    return findFirstObjectOfType<ui::EventSystem>();
}

}  // namespace

void PointerInput::setWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

Vector2 PointerInput::toScreen(Vector2 windowPixel) const {
    // Window y grows downwards and screen y upwards: in a window 720 high, y 20 becomes 700.
    return {windowPixel.x, static_cast<float>(height_) - windowPixel.y};
}

void PointerInput::down(Vector2 at) {
    const Vector2 screen = toScreen(at);
    // Checked before press(), so a further press during a drag keeps the drag's start and kind.
    if (!pointer_.held()) {
        drag_ = Drag::Undecided;
        start_ = last_ = screen;
        freshPress_ = true;
    }
    pointer_.press(screen);
}

void PointerInput::move(Vector2 at) {
    pointer_.moveTo(toScreen(at));
}

void PointerInput::up(Vector2 at) {
    pointer_.moveTo(toScreen(at));
    pointer_.release();
    drag_ = Drag::None;
}

void PointerInput::cancel() {
    // Moved off the screen first, so the release does not land on a control.
    pointer_.moveTo({-1.0f, -1.0f});
    pointer_.release();
    drag_ = Drag::None;
}

// Once a frame has run since the press, the event system has placed it.
Vector2 PointerInput::update() {
    // The first update() after the press only clears freshPress_; the next one decides.
    if (drag_ == Drag::Undecided && !freshPress_) {
        const ui::EventSystem* events = eventSystem();
        if (events && events->pressed()) {
            drag_ = Drag::None;
        } else {
            drag_ = start_.x < static_cast<float>(width_) * 0.5f ? Drag::Joystick : Drag::Swipe;
        }
    }
    const Vector2 at = pointer_.position();
    // 10 pixels in a frame give 0.4; 40 give 1.6, clamped to 1 below. last_ also follows the
    // pointer while the drag is undecided, so the first swipe holds one frame's movement, not the
    // whole way from the press.
    const Vector2 swiped = drag_ == Drag::Swipe ? (at - last_) / kSwipeReach : Vector2{};
    last_ = at;
    freshPress_ = false;
    return {std::clamp(swiped.x, -1.0f, 1.0f), std::clamp(swiped.y, -1.0f, 1.0f)};
}

Vector2 PointerInput::joystick() const {
    if (drag_ != Drag::Joystick) return {};
    const Vector2 deflection = (pointer_.position() - start_) / kJoystickReach;
    const float length = deflection.magnitude();
    return length > 1.0f ? deflection / length : deflection;
}

ui::InputField* PointerInput::focusedField() const {
    const ui::EventSystem* events = eventSystem();
    return events ? events->focusedField() : nullptr;
}

void PointerInput::type(std::string_view utf8) {
    if (ui::InputField* field = focusedField(); field && field->interactable()) {
        field->setText(field->text() + std::string(utf8));
    }
}

void PointerInput::erase() {
    ui::InputField* field = focusedField();
    if (!field || !field->interactable() || field->text().empty()) return;
    std::string text = field->text();
    // Back over continuation bytes to the start of the last character.
    std::size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // For "aé", bytes 61 C3 A9, cut steps back from 2 to 1 and "a" stays.
    text.erase(cut);
    field->setText(std::move(text));
}

void PointerInput::confirm() {
    if (ui::EventSystem* events = eventSystem()) events->endEditing();
}

PointerLook PointerInput::look(bool caretShown) const {
    PointerLook look;
    if (const ui::EventSystem* events = eventSystem()) {
        if (pointer_.held() && events->pressed()) look.held.push_back(events->pressed());
        look.focused = events->focusedField();
    }
    look.caretShown = caretShown;
    return look;
}

}  // namespace engine
