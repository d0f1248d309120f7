/*
 * Steps a 4D vector towards a target by a limited distance, returning the target itself once
 * within reach.
 */
#include "platform/math/vector4.h"

namespace engine {

Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 d = target - current;
    const float length = d.magnitude();
    if (length <= maxDistanceDelta || length == 0.0f) return target;
    return current + d * (maxDistanceDelta / length);
}

}  // namespace engine
