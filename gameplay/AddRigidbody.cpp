#include "gameplay/AddRigidbody.h"

#include "gameplay/Tags.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigid_body.h"

void AddRigidbody::onStart() {
    pos = transform().position();
    rot = transform().rotation();
    rend = getComponent<engine::Renderer>();
}

bool AddRigidbody::Topples(const engine::Collider& other) {
    return other.compareTag(Tags::Player) || other.compareTag(Tags::Vehicle) ||
           other.compareTag(Tags::AiCar);
}

// A body already marked for removal no longer holds the prop.
engine::RigidBody* AddRigidbody::Body() const {
    engine::RigidBody* body = getComponent<engine::RigidBody>();
    return body && !body->isMarkedForDestroy() ? body : nullptr;
}

// A prop frozen where it fell but still on screen can be knocked again; the
// watch that already runs for it then carries on, so there is one watch a prop.
void AddRigidbody::onTriggerEnter(engine::Collider& other) {
    if (!Topples(other) || Body()) return;
    engine::RigidBody& body = gameObject().addComponent<engine::RigidBody>();
    body.setMass(kMass);
    engine::destroy(body, kLooseSeconds);
    if (!isRoutineRunning(resetRoutine_)) resetRoutine_ = startRoutine(ResetProps());
    trig = true;
}

engine::Routine AddRigidbody::ResetProps() {
    do {
        co_await engine::waitSeconds(kResetCheckSeconds);
    } while (rend && rend->isVisible());
    if (engine::RigidBody* body = Body()) engine::destroyImmediate(*body);
    transform().setPosition(pos);
    transform().setRotation(rot);
    trig = false;
}
