#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A box, `size` across, centred on `center` in the object's local space.
class BoxCollider final : public Collider {
  public:
    Vector3 size() const { return size_; }
    void setSize(Vector3 size);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    ColliderShape shape() const override;

  private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
};

}  // namespace engine
