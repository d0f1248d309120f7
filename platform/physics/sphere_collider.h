#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A sphere of `radius` around `center`; a non-uniform object scale uses its
// largest axis.
class SphereCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    ColliderShape shape() const override;

  private:
    float radius_ = 0.5f;
    Vector3 center_{};
};

}  // namespace engine
