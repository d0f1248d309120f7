/*
 * Pushes a leaning dynamic body back upright with a spring on the lean angle and a damper on the
 * tumbling.
 */
#include "platform/engine/game_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/traffic.h"

namespace engine {

void AntiRollBar::onPhysicsStep() {
    if (!body_) body_ = Ref<RigidBody>(getComponent<RigidBody>());
    RigidBody* body = body_.get();
    if (!body || body->isKinematic()) return;
    const Vector3 up = transform().up();
    const Vector3 axis = cross(up, Vector3::up());
    const float lean = angle(up, Vector3::up()) * kDeg2Rad;
    const Vector3 spin = body->angularVelocity();
    // Spin about the world's up axis is taken out, so damping leaves steering alone: (1, 2, 3)
    // becomes (1, 0, 3).
    const Vector3 tumbling = spin - Vector3::up() * dot(spin, Vector3::up());
    body->addTorque(axis.normalized() * (lean * strength) - tumbling * damping,
                    ForceMode::Acceleration);
}

}  // namespace engine
