#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"
#include "platform/rendering/renderer.h"

namespace engine {
class RigidBody;
}

// A roadside prop that topples when the player, a player vehicle or an AI car
// runs into it, freezes where it lies after a few seconds, and goes back to where
// it stood once no camera sees it.
class AddRigidbody : public engine::Behaviour {
  public:
    static constexpr float kMass = 50.0f;
    static constexpr float kLooseSeconds = 5.0f;
    static constexpr float kResetCheckSeconds = 3.0f;

    void onTriggerEnter(engine::Collider& other) override;

  protected:
    void onStart() override;

  private:
    engine::Routine ResetProps();
    engine::RigidBody* Body() const;
    static bool Topples(const engine::Collider& other);

    engine::Vector3 pos{};
    engine::Quaternion rot = engine::Quaternion::identity();
    engine::Ref<engine::Renderer> rend;
    // From the first knock until the prop is back at its start pose.
    bool trig = false;
    std::uint64_t resetRoutine_ = 0;
};
