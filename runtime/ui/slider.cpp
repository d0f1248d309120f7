/*
 * Keeps a slider's value inside its range. Changes to the range or to whole-number mode send the
 * current value through setValue, so listeners hear if it had to move: 8 in a new range of 0 to 5
 * becomes 5.
 */
#include "platform/ui/slider.h"

#include <cmath>
#include <utility>

#include "platform/math/scalar.h"

namespace engine::ui {

void Slider::setRange(float minValue, float maxValue) {
    if (maxValue < minValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

float Slider::constrain(float value) const {
    const float clamped = clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::setValue(float value) {
    const float next = constrain(value);
    // Stops a listener that sets the same value again from looping.
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = constrain(value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

}  // namespace engine::ui
