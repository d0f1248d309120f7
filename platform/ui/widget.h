#pragma once

#include "platform/engine/behaviour.h"
#include "platform/ui/screen_rect.h"

namespace engine::ui {

// Base of every on-screen widget: a behaviour with a place on the screen. The
// widgets are models only; a renderer reads their state and draws them.
class Widget : public Behaviour {
  public:
    const ScreenRect& rect() const { return rect_; }
    void setRect(const ScreenRect& rect) { rect_ = rect; }

    // The widget's rectangle in canvas pixels: resolved inside the nearest widget
    // above it, or else inside the canvas (its reference resolution), or else a
    // 1920 x 1080 screen.
    Rect canvasRect() const;

  private:
    ScreenRect rect_;
};

}  // namespace engine::ui
