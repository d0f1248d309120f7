#include "runtime/window/pointer_input.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/driving_controls.h"

namespace engine {
namespace {

// Window pixels of drag for a full joystick deflection, and for a full swipe in one frame.
constexpr float kJoystickReach = 90.0f;
constexpr float kSwipeReach = 25.0f;
// "Mouse X/Y" per window pixel dragged.
constexpr float kMouseDeltaPerPixel = 0.1f;

// The first widget on the object or above it that a finger works.
ui::Widget* handlerFor(ui::Widget& hitWidget) {
    for (const Transform* at = &hitWidget.transform(); at; at = at->parent()) {
        for (ui::Widget* widget : at->gameObject().getComponents<ui::Widget>()) {
            if (!widget->isActiveAndEnabled()) continue;
            if (dynamic_cast<ui::Button*>(widget) || dynamic_cast<DrivingButton*>(widget) ||
                dynamic_cast<SteeringWheel*>(widget) || dynamic_cast<ui::Slider*>(widget) ||
                dynamic_cast<ui::InputField*>(widget)) {
                return widget;
            }
        }
    }
    return nullptr;
}

void slideTo(ui::Slider& slider, const PixelRect& rect, Vector2 at) {
    if (!slider.interactable() || rect.width <= 0.0f) return;
    const float t = std::clamp((at.x - rect.x) / rect.width, 0.0f, 1.0f);
    slider.setValue(slider.minValue() + (slider.maxValue() - slider.minValue()) * t);
}

float wheelInput(const PixelRect& rect, Vector2 at) {
    const float half = std::max(rect.width * 0.5f, 1.0f);
    return (at.x - (rect.x + half)) / half;
}

}  // namespace

void PointerInput::setLayout(std::vector<PlacedWidget> widgets, int windowWidth) {
    widgets_ = std::move(widgets);
    windowWidth_ = std::max(windowWidth, 1);
}

const PlacedWidget* PointerInput::hit(Vector2 at) const {
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        if (it->hitTarget && it->widget && it->rect.contains(at)) return &*it;
    }
    return nullptr;
}

PointerInput::Press PointerInput::pressOn(const PlacedWidget* placed, Vector2 at) {
    Press press{Kind::Blocked, nullptr, {}, at, at};
    if (!placed) {
        press.kind = at.x < windowWidth_ * 0.5f ? Kind::Joystick : Kind::Swipe;
        return press;
    }
    ui::Widget* widget = handlerFor(*placed->widget);
    if (!widget) return press;
    press.target = widget;
    press.rect = placed->rect;
    for (const PlacedWidget& other : widgets_) {
        if (other.widget == widget) press.rect = other.rect;
    }
    if (dynamic_cast<ui::Button*>(widget)) {
        press.kind = Kind::Button;
    } else if (auto* pedal = dynamic_cast<DrivingButton*>(widget)) {
        press.kind = Kind::Pedal;
        pedal->setPressing(true);
    } else if (auto* wheel = dynamic_cast<SteeringWheel*>(widget)) {
        press.kind = Kind::Wheel;
        wheel->setInput(wheelInput(press.rect, at));
    } else if (auto* slider = dynamic_cast<ui::Slider*>(widget)) {
        press.kind = Kind::Slider;
        slideTo(*slider, press.rect, at);
    } else if (auto* field = dynamic_cast<ui::InputField*>(widget)) {
        if (field->interactable()) focus(field);
    }
    return press;
}

void PointerInput::focus(ui::InputField* field) {
    if (focused_.get() == field) return;
    if (ui::InputField* previous = focused_.get()) previous->endEdit();
    focused_ = field;
}

void PointerInput::down(std::int64_t pointer, Vector2 at) {
    const PlacedWidget* placed = hit(at);
    Press press = pressOn(placed, at);
    if (!press.target || !dynamic_cast<ui::InputField*>(press.target.get())) focus(nullptr);
    presses_[pointer] = press;
}

void PointerInput::follow(Press& press, Vector2 at) {
    const Vector2 delta = at - press.last;
    press.last = at;
    switch (press.kind) {
        case Kind::Swipe:
            swipe_ = swipe_ + delta;
            break;
        case Kind::Wheel:
            if (auto* wheel = dynamic_cast<SteeringWheel*>(press.target.get())) {
                wheel->setInput(wheelInput(press.rect, at));
            }
            break;
        case Kind::Slider:
            if (auto* slider = dynamic_cast<ui::Slider*>(press.target.get())) {
                slideTo(*slider, press.rect, at);
            }
            break;
        default:
            break;
    }
}

void PointerInput::move(std::int64_t pointer, Vector2 at) {
    const auto found = presses_.find(pointer);
    if (found != presses_.end()) follow(found->second, at);
}

void PointerInput::up(std::int64_t pointer, Vector2 at) {
    const auto found = presses_.find(pointer);
    if (found == presses_.end()) return;
    Press press = found->second;
    presses_.erase(found);
    follow(press, at);
    if (auto* button = dynamic_cast<ui::Button*>(press.target.get())) {
        if (press.kind == Kind::Button && press.rect.contains(at)) button->click();
    } else if (auto* pedal = dynamic_cast<DrivingButton*>(press.target.get())) {
        pedal->setPressing(false);
    } else if (auto* wheel = dynamic_cast<SteeringWheel*>(press.target.get())) {
        wheel->setInput(0.0f);
    }
}

void PointerInput::cancelAll() {
    for (auto& [pointer, press] : presses_) {
        if (auto* pedal = dynamic_cast<DrivingButton*>(press.target.get()))
            pedal->setPressing(false);
        if (auto* wheel = dynamic_cast<SteeringWheel*>(press.target.get())) wheel->setInput(0.0f);
    }
    presses_.clear();
    swipe_ = {};
}

void PointerInput::type(std::string_view utf8) {
    if (ui::InputField* field = focused_.get(); field && field->interactable()) {
        field->setText(field->text() + std::string(utf8));
    }
}

void PointerInput::erase() {
    ui::InputField* field = focused_.get();
    if (!field || !field->interactable() || field->text().empty()) return;
    std::string text = field->text();
    // Back over continuation bytes to the start of the last character.
    std::size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    field->setText(std::move(text));
}

void PointerInput::confirm() {
    if (ui::InputField* field = focused_.get()) field->endEdit();
    focused_ = nullptr;
}

void PointerInput::writeSwipe(TouchControls& touch) {
    touch.setAxis(TouchControls::kMouseX, swipe_.x * kMouseDeltaPerPixel);
    touch.setAxis(TouchControls::kMouseY, -swipe_.y * kMouseDeltaPerPixel);
    touch.setAxis(TouchControls::kCameraX, std::clamp(swipe_.x / kSwipeReach, -1.0f, 1.0f));
    touch.setAxis(TouchControls::kCameraY, std::clamp(-swipe_.y / kSwipeReach, -1.0f, 1.0f));
    swipe_ = {};
}

Vector2 PointerInput::joystick() const {
    for (const auto& [pointer, press] : presses_) {
        if (press.kind != Kind::Joystick) continue;
        Vector2 deflection{(press.last.x - press.start.x) / kJoystickReach,
                           -(press.last.y - press.start.y) / kJoystickReach};
        const float length = deflection.magnitude();
        return length > 1.0f ? deflection / length : deflection;
    }
    return {};
}

PointerLook PointerInput::look(bool caretShown) const {
    PointerLook look;
    for (const auto& [pointer, press] : presses_) {
        if (press.kind == Kind::Button && press.target) look.held.push_back(press.target.get());
    }
    look.focused = focused_.get();
    look.caretShown = caretShown;
    return look;
}

}  // namespace engine
