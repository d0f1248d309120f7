#pragma once

#include <cmath>

#include "platform/event.h"
#include "platform/math/scalar.h"
#include "platform/ui/widget.h"

namespace engine {

// How the player drives: with the on-screen driving controls (a phone), or with
// a keyboard or pad alone, which leaves the on-screen controls and their gauges out.
enum class ControllerType { Mobile, Keyboard };

// A pedal or steering button of the on-screen driving controls: held for as long
// as it is pressed. The touch input presses and releases it; so may anything
// that stands in for a finger. Scenes bind what a press and a release start and
// stop (the horn) to the two events, which run once per change.
class DrivingButton : public ui::Widget {
  public:
    bool pressing() const { return pressing_; }
    void setPressing(bool pressing) {
        if (pressing == pressing_) return;
        pressing_ = pressing;
        (pressing ? onPress : onRelease).invoke();
    }
    // 1 while held, else 0.
    float input() const { return pressing_ ? 1.0f : 0.0f; }

    Event<> onPress;
    Event<> onRelease;

  private:
    bool pressing_ = false;
};

// The on-screen steering wheel: -1 turned fully left, 1 fully right, 0 let go.
class SteeringWheel : public ui::Widget {
  public:
    float input() const { return input_; }
    // Held within -1..1; a value that is not a finite number lets go.
    void setInput(float input) { input_ = std::isfinite(input) ? clamp(input, -1.0f, 1.0f) : 0.0f; }

  private:
    float input_ = 0.0f;
};

}  // namespace engine
