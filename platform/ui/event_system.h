#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// Brings the primary pointer (engine::pointer()) to the interface, once a frame
// in the update phase (one placed before the screens runs before them):
// - while the pointer is held, its movement since the frame before is written
//   to the touch axes "Mouse X" and "Mouse Y", kAxisPerPixel per screen pixel
//   (0 while it rests or is up), where the cameras read drags;
// - a press goes to the topmost pointer target under it: a running button,
//   slider or pointer area, or an image that blocks the pointer (a dialog's
//   backdrop). Canvases with a higher sorting order lie on top; within them,
//   what comes later in the hierarchy lies on top of what comes before. A
//   canvas group that does not block raycasts lets the pointer through;
// - a slider follows the held pointer along its width;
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

  protected:
    void onUpdate() override;

  private:
    void press(Vector2 at);
    void drag(Vector2 at);
    void release(Vector2 at);
    void writeAxes(Vector2 moved);

    Ref<Widget> pressed_;
    Vector2 last_{};
    bool tracking_ = false;
};

}  // namespace engine::ui
