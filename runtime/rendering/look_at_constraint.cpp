/*
 * Turns an object toward the weighted mean of its sources' positions, adds a roll, and blends that
 * with its current rotation.
 */
#include "platform/rendering/look_at_constraint.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/math/quaternion.h"

namespace engine {

std::size_t LookAtConstraint::addSource(ConstraintSource source) {
    sources_.push_back(std::move(source));
    return sources_.size() - 1;
}

// Later sources move down by one, so the indices addSource returned for them no longer fit.
void LookAtConstraint::removeSource(std::size_t index) {
    if (index >= sources_.size()) {
        log::error("LookAtConstraint on '" + name() + "': no source " + std::to_string(index) +
                   " among " + std::to_string(sources_.size()));
        return;
    }
    sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(index));
}

void LookAtConstraint::onBeforeRender() {
    if (!active_ || weight <= 0.0f) return;
    Vector3 sum{};
    float total = 0.0f;
    for (const ConstraintSource& source : sources_) {
        if (!source.sourceTransform || source.weight <= 0.0f) continue;
        sum += source.sourceTransform->position() * source.weight;
        total += source.weight;
    }
    if (total <= 0.0f) return;
    // Weight 1 at x = 0 and weight 3 at x = 4 aim at x = 12 / 4 = 3.
    const Vector3 look = sum / total - transform().position();
    // A target at the object's own position gives no direction to look in.
    if (look.sqrMagnitude() <= kEpsilon * kEpsilon) return;
    const Quaternion facing = Quaternion::lookRotation(look) * Quaternion::euler(0.0f, 0.0f, roll);
    // The blend starts from the current rotation: at weight 0.5, each call halves the angle that
    // is left.
    transform().setRotation(slerp(transform().rotation(), facing, weight));
}

}  // namespace engine
