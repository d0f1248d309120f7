/*
 * Keeps an image's fill between 0 and 1: 1.5 becomes 1.
 */
#include "platform/ui/image.h"

#include "platform/math/scalar.h"

namespace engine::ui {

void Image::setFillAmount(float amount) {
    fillAmount_ = clamp01(amount);
}

}  // namespace engine::ui
