#pragma once

#include "platform/event.h"
#include "platform/ui/widget.h"

namespace engine::ui {

// A slider over [minValue, maxValue]; `onValueChanged` runs when the value
// actually changes.
class Slider : public Widget {
  public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Swapped when given the wrong way round; the value is clamped into the new range.
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    float value() const { return value_; }
    // Clamped into the range (and rounded with wholeNumbers), then notified if changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;

    Event<float> onValueChanged;

  private:
    float constrain(float value) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
};

}  // namespace engine::ui
