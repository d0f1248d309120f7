#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

// One transform a constraint follows, and how much it counts.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// Turns its object to face the weighted mean position of its sources, keeping
// its up axis toward the world's up, once per frame after the late steps and
// the before-render hooks of behaviours started earlier. Does nothing until made
// active, without a live source of positive weight, or with a source on top of
// the object.
class LookAtConstraint : public Behaviour {
  public:
    // 0: leaves the rotation alone, 1: faces the sources exactly.
    float weight = 1.0f;
    // Degrees about the look direction.
    float roll = 0.0f;

    bool constraintActive() const { return active_; }
    void setConstraintActive(bool active) { active_ = active; }

    // Returns the new source's index.
    std::size_t addSource(ConstraintSource source);
    // An index outside the list logs an error and changes nothing.
    void removeSource(std::size_t index);
    std::size_t sourceCount() const { return sources_.size(); }
    const std::vector<ConstraintSource>& sources() const { return sources_; }

  protected:
    void onBeforeRender() override;

  private:
    std::vector<ConstraintSource> sources_;
    bool active_ = false;
};

}  // namespace engine
