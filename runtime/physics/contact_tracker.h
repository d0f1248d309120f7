#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace engine {

// A contact report due after a step, between colliders a and b.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    Vector3 velocityA{};
    Vector3 velocityB{};
    // Normals point from b towards a.
    std::vector<ContactPoint> contacts;
};

// Turns the pairs touching after each step into enter / stay / exit reports by
// comparing them with the pairs of the step before.
class ContactTracker {
  public:
    struct Touch {
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        ContactPoint point;  // normal from b towards a
        Vector3 velocityA{};
        Vector3 velocityB{};
    };

    // One touching point of this step; pairs may come in any order, any number of times.
    void touch(Touch touch);
    // The reports of this step, ordered by the pair's collider ids.
    std::vector<ContactEvent> finishStep();

  private:
    struct Pair {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    static Touch ordered(Touch touch);
    static bool sameKey(const Touch& a, const Touch& b) { return a.idA == b.idA && a.idB == b.idB; }

    std::vector<Pair> previous_;
    std::vector<Touch> touches_;
};

}  // namespace engine
