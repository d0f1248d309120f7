#pragma once

#include "platform/event.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// A patch of screen that reports the pointer going down on it and coming up
// again (wherever it is then), as a drag area does for the camera beneath.
class PointerArea : public Widget {
  public:
    Event<> onPointerDown;
    Event<> onPointerUp;
};

}  // namespace engine::ui
