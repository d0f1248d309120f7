/*
 * Turns the pointer's state into presses, drags, clicks and look axes for the widgets. A press
 * picks the topmost widget under the finger and remembers it; drags and the release then go to
 * that widget, wherever the finger has moved. The same press moves the text focus, and each update
 * ends by writing the finger's movement to the touch axes. Hit tests work in screen pixels, so
 * canvas rectangles are scaled first.
 */
#include "platform/ui/event_system.h"

#include <cstdint>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/math/scalar.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/driving_controls.h"

namespace engine::ui {
namespace {

// Stands for the canvas of a widget that has none. It matches the default screen that widget
// layout falls back on, and the two must stay equal for hit tests to line up.
constexpr Vector2 kDefaultResolution{1920.0f, 1080.0f};

// A plain image counts only if it blocks the pointer; it then covers the widgets beneath it
// without reacting itself.
bool isPointerTarget(const Widget& widget) {
    if (dynamic_cast<const Button*>(&widget) || dynamic_cast<const Slider*>(&widget) ||
        dynamic_cast<const PointerArea*>(&widget) || dynamic_cast<const DrivingButton*>(&widget) ||
        dynamic_cast<const SteeringWheel*>(&widget) || dynamic_cast<const InputField*>(&widget)) {
        return true;
    }
    const auto* image = dynamic_cast<const Image*>(&widget);
    return image && image->blocksPointer();
}

// An enabled canvas group on the object or above it that lets the pointer through.
bool passesPointerThrough(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject().getComponents<CanvasGroup>()) {
            if (group->enabled() && !group->blocksRaycasts()) return true;
        }
    }
    return false;
}

// How far along the widget's width the point lies, 0 to 1.
float along(const Widget& widget, Vector2 at) {
    const Rect rect = EventSystem::screenRect(widget);
    // A widget without width reports its middle, which avoids a division by zero and leaves a
    // steering wheel centred.
    return rect.size.x > 0.0f ? clamp01((at.x - rect.min.x) / rect.size.x) : 0.5f;
}

// Canvas pixels per screen pixel, on each axis.
Vector2 canvasScale(const Widget& widget) {
    const Canvas* canvas = widget.gameObject().getComponentInParent<Canvas>();
    const Vector2 reference = canvas ? canvas->referenceResolution() : kDefaultResolution;
    const float width = static_cast<float>(screen().width());
    const float height = static_cast<float>(screen().height());
    // Callers divide by this scale, so a screen without a size must not yield zero or infinity.
    if (width <= 0.0f || height <= 0.0f) return {1.0f, 1.0f};
    return {reference.x / width, reference.y / height};
}

// Draw order: sorting order of the canvas first, then hierarchy order (a
// parent before its children, earlier siblings before later ones).
struct DrawOrder {
    int sortingOrder = 0;
    // The root's instance id, then the sibling index at each level down. A parent's path is the
    // beginning of its child's, so comparing the vectors puts the parent first.
    std::vector<std::uint64_t> path;

    friend bool operator<(const DrawOrder& a, const DrawOrder& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.path < b.path;
    }
};

DrawOrder drawOrder(const Widget& widget) {
    DrawOrder order;
    if (const Canvas* canvas = widget.gameObject().getComponentInParent<Canvas>()) {
        order.sortingOrder = canvas->sortingOrder();
    }
    // The climb runs from widget to root, so each index goes in at the front. The second child of
    // the first child of root 7 gets {7, 0, 1}.
    const Transform* at = &widget.transform();
    for (; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i] == at) order.path.insert(order.path.begin(), i);
        }
    }
    order.path.insert(order.path.begin(), at->gameObject().instanceId());
    return order;
}

}  // namespace

// With a 1920 wide reference on a 960 wide screen the scale is 2, so canvas x 400 lands on pixel
// 200.
Rect EventSystem::screenRect(const Widget& widget) {
    const Rect inCanvas = widget.canvasRect();
    const Vector2 scale = canvasScale(widget);
    return {{inCanvas.min.x / scale.x, inCanvas.min.y / scale.y},
            {inCanvas.size.x / scale.x, inCanvas.size.y / scale.y}};
}

Widget* EventSystem::targetAt(Vector2 screenPoint) {
    Widget* top = nullptr;
    DrawOrder topOrder;
    for (Widget* widget : findObjectsOfType<Widget>()) {
        if (!widget->isActiveAndEnabled() || !isPointerTarget(*widget)) continue;
        // Skipped here, the widget also stops hiding whatever lies beneath it.
        if (passesPointerThrough(widget->gameObject())) continue;
        if (!screenRect(*widget).contains(screenPoint)) continue;
        DrawOrder order = drawOrder(*widget);
        // The comparison is strict, so of two widgets with equal order, such as two on one object,
        // the first one found stays.
        if (!top || topOrder < order) {
            top = widget;
            topOrder = std::move(order);
        }
    }
    return top;
}

// Press is handled before release, so a tap that begins and ends within one frame still clicks.
// The previous position is replaced last, because the axes need it.
void EventSystem::onUpdate() {
    Pointer& finger = pointer();
    const Vector2 at = finger.position();
    if (finger.pressedThisFrame()) press(at);
    if (tracking_ && finger.held()) drag(at);
    if (finger.releasedThisFrame()) release(at);
    // Written even when nothing moves, so the axes return to zero once the finger rests or lifts.
    writeAxes(tracking_ && finger.held() ? at - last_ : Vector2{});
    last_ = at;
}

void EventSystem::press(Vector2 at) {
    tracking_ = true;
    // Starting from the press point keeps the jump from the last touch out of the look axes.
    last_ = at;
    Widget* target = targetAt(at);
    pressed_ = target;
    if (InputField* field = focused_.get(); field && field != target) {
        // Cleared before the field is told, so a handler that calls endEditing() does not end the
        // same edit again. Pressing the focused field once more keeps its focus.
        focused_ = nullptr;
        field->endEdit();
    }
    if (!target || !CanvasGroup::allowsInteraction(target->gameObject())) return;
    if (auto* area = dynamic_cast<PointerArea*>(target)) area->onPointerDown.invoke();
    if (auto* pedal = dynamic_cast<DrivingButton*>(target)) pedal->setPressing(true);
    if (auto* field = dynamic_cast<InputField*>(target); field && field->interactable()) {
        focused_ = field;
    }
    // A slider or wheel takes the pressed position at once, without waiting for movement.
    drag(at);
}

void EventSystem::drag(Vector2 at) {
    Widget* target = pressed_.get();
    if (!target || !target->isActiveAndEnabled()) return;
    // Checked at every drag, since a group may be switched off while the finger is down.
    if (!CanvasGroup::allowsInteraction(target->gameObject())) return;
    if (auto* slider = dynamic_cast<Slider*>(target); slider && slider->interactable()) {
        slider->setValue(lerpUnclamped(slider->minValue(), slider->maxValue(), along(*slider, at)));
    } else if (auto* wheel = dynamic_cast<SteeringWheel*>(target)) {
        // Maps the width to -1 at the left edge and 1 at the right: three quarters along gives
        // 0.5.
        wheel->setInput(along(*wheel, at) * 2.0f - 1.0f);
    }
}

void EventSystem::release(Vector2 at) {
    tracking_ = false;
    Widget* target = pressed_.get();
    // Clears the pressed widget before any handler runs, which is why the target is fetched above.
    letGo();
    if (!target) return;
    if (auto* area = dynamic_cast<PointerArea*>(target)) {
        // A pointer area hears of the release wherever the finger lifts, while a button is clicked
        // only if it is still the topmost target there.
        area->onPointerUp.invoke();
    } else if (auto* button = dynamic_cast<Button*>(target); button && targetAt(at) == button) {
        button->click();
    }
}

// Frees the pedal and centres the wheel. With nothing pressed both casts give null, so it may be
// called at any time.
void EventSystem::letGo() {
    Widget* target = pressed_.get();
    pressed_ = nullptr;
    if (auto* pedal = dynamic_cast<DrivingButton*>(target)) pedal->setPressing(false);
    if (auto* wheel = dynamic_cast<SteeringWheel*>(target)) wheel->setInput(0.0f);
}

// No update will see the finger lift once this is disabled, so a held pedal or turned wheel is let
// go here.
void EventSystem::onDisable() {
    tracking_ = false;
    letGo();
}

void EventSystem::endEditing() {
    InputField* field = focused_.get();
    focused_ = nullptr;
    if (field) field->endEdit();
}

void EventSystem::writeAxes(Vector2 moved) {
    TouchControls& touch = touchControls();
    touch.setAxis(TouchControls::kMouseX, moved.x * kAxisPerPixel);
    touch.setAxis(TouchControls::kMouseY, moved.y * kAxisPerPixel);
}

}  // namespace engine::ui
