#pragma once

#include <array>
#include <compare>
#include <cstddef>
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
    // A manifold holds at most four points; so does a touch.
    static constexpr std::size_t kMaxPoints = 4;
    struct Touch {
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::array<ContactPoint, kMaxPoints> points{};  // normals from b towards a
        std::size_t count = 0;
        Vector3 velocityA{};
        Vector3 velocityB{};
    };

    // Where a and b touch this step; pairs may come in any order, any number of times.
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

    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::size_t index = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Touch> touches_;
    std::vector<Touch> sorted_;
    std::vector<Key> order_;
};

}  // namespace engine
