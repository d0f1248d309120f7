#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/input_field.h"
#include "runtime/window/canvas_layout.h"
#include "runtime/window/canvas_painter.h"

namespace engine {

class TouchControls;

// The mouse and the fingers on the widgets the player last saw. A press on a
// button clicks it when released over it; a press on a driving button holds
// it until released; the steering wheel and sliders follow the drag; an input
// field takes the typing until confirmed or a press lands elsewhere. A drag
// that starts on no widget moves the touch axes: on the left half of the
// window it is the walking joystick, elsewhere the camera swipe.
class PointerInput {
  public:
    // The widgets where the last frame showed them; presses hit these.
    void setLayout(std::vector<PlacedWidget> widgets, int windowWidth);
    // Pointers are numbered by the caller (the mouse, each finger).
    void down(std::int64_t pointer, Vector2 at);
    void move(std::int64_t pointer, Vector2 at);
    void up(std::int64_t pointer, Vector2 at);
    // Lets go of everything held, as when the window loses focus.
    void cancelAll();

    // Typing into the focused field.
    ui::InputField* focusedField() const { return focused_.get(); }
    void type(std::string_view utf8);
    void erase();
    void confirm();

    // The drags since the last call, for the frame about to run: sets the
    // "Mouse X/Y" deltas and the "Camera X/Y" swipe on `touch`.
    void writeSwipe(TouchControls& touch);
    // The walking joystick's deflection, each axis -1..1 (y up).
    Vector2 joystick() const;
    PointerLook look(bool caretShown) const;

  private:
    enum class Kind { Button, Pedal, Wheel, Slider, Swipe, Joystick, Blocked };
    struct Press {
        Kind kind = Kind::Blocked;
        Ref<ui::Widget> target;
        PixelRect rect;
        Vector2 start;
        Vector2 last;
    };

    const PlacedWidget* hit(Vector2 at) const;
    Press pressOn(const PlacedWidget* placed, Vector2 at);
    void follow(Press& press, Vector2 at);
    void focus(ui::InputField* field);

    std::vector<PlacedWidget> widgets_;
    int windowWidth_ = 1;
    std::map<std::int64_t, Press> presses_;
    Ref<ui::InputField> focused_;
    Vector2 swipe_{};
};

}  // namespace engine
