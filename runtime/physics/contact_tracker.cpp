/*
 * Collects the touches of one physics step and turns them into ordered events. touch() normalises
 * each pair so the lower id comes first, and finishStep() sorts the touches and walks them
 * alongside the previous step's pairs, which are in the same order. It then keeps the current
 * pairs for the next comparison, so it must run once after each step's touches, even when there
 * are none.
 */
#include "runtime/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace engine {

ContactTracker::Touch ContactTracker::ordered(Touch touch) {
    if (touch.idA < touch.idB) return touch;
    std::swap(touch.idA, touch.idB);
    std::swap(touch.a, touch.b);
    std::swap(touch.velocityA, touch.velocityB);
    // Swapping the colliders reverses what "from b towards a" means, so the normals flip too: ids
    // (7, 3) become (3, 7) with negated normals.
    for (std::size_t i = 0; i < touch.count; ++i) touch.points[i].normal = -touch.points[i].normal;
    return touch;
}

void ContactTracker::touch(Touch touch) {
    touches_.push_back(ordered(touch));
}

std::vector<ContactEvent> ContactTracker::finishStep() {
    // Sorted by pair, ties kept in arrival order: the reports stay deterministic.
    // The keys move, not the touches, which carry their points.
    order_.clear();
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        order_.push_back({touches_[i].idA, touches_[i].idB, i});
    }
    // The arrival index is the last part of the key, so no two keys are equal and an unstable sort
    // is enough.
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    for (const Key& key : order_) sorted_.push_back(touches_[key.index]);
    std::swap(touches_, sorted_);
    std::vector<ContactEvent> events;
    current_.clear();
    std::size_t old = 0;
    auto retire = [&](const Pair& pair) {
        // A destroyed collider ends its pairs without a report; a disabled one still hears.
        if (pair.trigger && pair.a && pair.b) {
            events.push_back({ContactEvent::Kind::TriggerExit, pair.a, pair.b, {}, {}, {}});
        }
    };
    for (std::size_t i = 0; i < touches_.size();) {
        const Touch& first = touches_[i];
        std::size_t end = i;
        while (end < touches_.size() && sameKey(touches_[end], first)) ++end;
        // Old pairs that sort before this one were not touched again. With (1, 2) and (3, 4)
        // before and only (3, 4) now, (1, 2) is retired and (3, 4) is known.
        while (old < previous_.size() && std::pair(previous_[old].low, previous_[old].high) <
                                             std::pair(first.idA, first.idB)) {
            retire(previous_[old++]);
        }
        const bool known = old < previous_.size() && previous_[old].low == first.idA &&
                           previous_[old].high == first.idB;
        if (known) ++old;
        // Read through raw pointers, so the colliders must live until here. The pair stores the
        // flag for its later exit.
        const bool trigger = first.a->isTrigger() || first.b->isTrigger();
        current_.push_back({first.idA, first.idB, first.a, first.b, trigger});
        if (trigger || !known) {
            ContactEvent event{ContactEvent::Kind::CollisionEnter,
                               first.a,
                               first.b,
                               first.velocityA,
                               first.velocityB,
                               {}};
            if (trigger) {
                event.kind =
                    known ? ContactEvent::Kind::TriggerStay : ContactEvent::Kind::TriggerEnter;
            } else {
                // Several touches of one pair share a single event: two with 4 and 3 points give 7
                // contacts.
                for (std::size_t k = i; k < end; ++k) {
                    const Touch& more = touches_[k];
                    event.contacts.insert(
                        event.contacts.end(), more.points.begin(),
                        more.points.begin() + static_cast<std::ptrdiff_t>(more.count));
                }
            }
            events.push_back(std::move(event));
        }
        i = end;
    }
    while (old < previous_.size()) retire(previous_[old++]);
    std::swap(previous_, current_);
    touches_.clear();
    return events;
}

}  // namespace engine
