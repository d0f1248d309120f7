#pragma once

#include "platform/physics/collider.h"

namespace engine {

// An upright capsule (along the object's local y axis) `height` from end to
// end, for walking characters.
class CapsuleCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    ColliderShape shape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_{};
};

}  // namespace engine
