#pragma once

#include <string_view>

#include "platform/math/vector2.h"
#include "runtime/window/canvas_painter.h"

namespace engine {

class PointerStandIn;
namespace ui {
class EventSystem;
class InputField;
}  // namespace ui

// The mouse as the game's pointer: the left button puts it down, moving
// moves it, letting go lifts it (a finger on a touch screen arrives as the
// mouse: SDL makes mouse events of the first finger). The game's event
// system decides what each press lands on, as on a phone. A drag it gave to
// no widget works the touch controls: on the left half of the window the
// walking joystick, elsewhere the camera swipe. The input field it focused
// takes the typing.
class PointerInput {
  public:
    explicit PointerInput(PointerStandIn& pointer) : pointer_(pointer) {}

    // The window's drawable size, for turning window pixels (y down) into the
    // screen's (y up).
    void setWindowSize(int width, int height);
    // Window pixels.
    void down(Vector2 at);
    void move(Vector2 at);
    void up(Vector2 at);
    // Lifts the pointer where nothing is, as when the window loses focus: a
    // held control lets go, and no button is clicked.
    void cancel();

    // Before each frame, after the events: works out whether a press the last
    // frame saw went to a widget, and returns the camera swipe of the drag
    // since the last call, each axis -1..1 (0 without one).
    Vector2 update();
    // The walking joystick's deflection, each axis -1..1 (y up).
    Vector2 joystick() const;

    // Typing into the focused field.
    ui::InputField* focusedField() const;
    void type(std::string_view utf8);
    void erase();
    void confirm();

    PointerLook look(bool caretShown) const;

  private:
    enum class Drag { None, Undecided, Joystick, Swipe };
    Vector2 toScreen(Vector2 windowPixel) const;

    PointerStandIn& pointer_;
    int width_ = 1;
    int height_ = 1;
    Drag drag_ = Drag::None;
    Vector2 start_{};
    Vector2 last_{};
    // Pressed since the last update: no frame has seen it yet.
    bool freshPress_ = false;
};

}  // namespace engine
