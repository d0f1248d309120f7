#pragma once

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "runtime/physics/physics_world.h"

namespace engine::testing {

// An engine whose frames are one physics step long, so steps(n) runs n steps.
class PhysicsTest : public EngineTest {
  protected:
    static constexpr double kStep = 0.02;
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.advance(kStep);
    }
};

// Writes each contact it hears as "<its object>:<event>:<other>", where other is
// the other collider's object for triggers and the collision's tag for hits.
class ContactLog : public Behaviour {
  public:
    explicit ContactLog(std::vector<std::string>* journal) : journal_(journal) {}

    void onTriggerEnter(Collider& other) override { note("enter", other.gameObject().name()); }
    void onTriggerStay(Collider& other) override { note("stay", other.gameObject().name()); }
    void onTriggerExit(Collider& other) override { note("exit", other.gameObject().name()); }
    void onCollisionEnter(const Collision& collision) override {
        note("hit", collision.tag());
        lastCollider = collision.collider;
        lastContacts = collision.contacts;
        lastRelativeVelocity = collision.relativeVelocity;
    }

    Collider* lastCollider = nullptr;
    std::vector<ContactPoint> lastContacts;
    Vector3 lastRelativeVelocity{};

  private:
    void note(const char* event, const std::string& other) {
        journal_->push_back(gameObject().name() + ":" + event + ":" + other);
    }
    std::vector<std::string>* journal_;
};

}  // namespace engine::testing
