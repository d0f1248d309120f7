#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// Brings the primary pointer (engine::pointer()) to the interface, once a frame
// in the update phase (one placed before the screens runs before them):
// - while the pointer is held, its movement since the frame before is written
//   to the touch axes "Mouse X" and "Mouse Y", kAxisPerPixel per screen pixel
//   (0 while it rests or is up), where the cameras read drags;
// - a press goes to the topmost pointer target under it: a running button,
//   slider, pointer area, driving button, steering wheel or input field, or an
//   image that blocks the pointer (a dialog's backdrop). Canvases with a
//   higher sorting order lie on top; within them, what comes later in the
//   hierarchy lies on top of what comes before. A canvas group that does not
//   block raycasts lets the pointer through;
// - a pressed driving button is held until the pointer comes up; a slider and
//   the steering wheel follow the held pointer along their width (the wheel
//   lets go to the middle when the pointer comes up);
// - a pressed input field takes the focus (the device's typing goes to it),
//   and any later press ends its edit (InputField::endEdit) unless it lands on
//   the same field;
// - on release the pressed pointer area hears onPointerUp, and a pressed
//   button is clicked (Button::click) when the pointer is still over it.
// Screen pixels map to a canvas's reference resolution by scaling each axis to
// the screen's size (engine::screen()).
class EventSystem : public Behaviour {
  public:
    static constexpr float kAxisPerPixel = 0.1f;

    // The topmost pointer target at a screen point, or null.
    static Widget* targetAt(Vector2 screenPoint);
    // Where a widget's rectangle lies on the screen, in screen pixels.
    static Rect screenRect(const Widget& widget);
    // The widget the held pointer went down on; null while the pointer is up.
    Widget* pressed() const { return pressed_.get(); }
    // The input field taking typed text, or null.
    InputField* focusedField() const { return focused_.get(); }
    // The player confirms what they typed: the focused field's edit ends and
    // it loses the focus.
    void endEditing();

  protected:
    void onUpdate() override;
    // Lets go of a held driving button or wheel.
    void onDisable() override;

  private:
    void press(Vector2 at);
    void drag(Vector2 at);
    void release(Vector2 at);
    void writeAxes(Vector2 moved);
    void letGo();

    Ref<Widget> pressed_;
    Ref<InputField> focused_;
    Vector2 last_{};
    bool tracking_ = false;
};

}  // namespace engine::ui
