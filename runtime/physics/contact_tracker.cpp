#include "runtime/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace engine {

ContactTracker::Touch ContactTracker::ordered(Touch touch) {
    if (touch.idA < touch.idB) return touch;
    std::swap(touch.idA, touch.idB);
    std::swap(touch.a, touch.b);
    std::swap(touch.velocityA, touch.velocityB);
    touch.point.normal = -touch.point.normal;
    return touch;
}

void ContactTracker::touch(Touch touch) {
    touches_.push_back(ordered(touch));
}

std::vector<ContactEvent> ContactTracker::finishStep() {
    std::stable_sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    });
    std::vector<ContactEvent> events;
    std::vector<Pair> current;
    std::size_t old = 0;
    auto retire = [&](const Pair& pair) {
        // A destroyed collider ends its pairs without a report; a disabled one still hears.
        if (pair.trigger && pair.a && pair.b) {
            events.push_back({ContactEvent::Kind::TriggerExit, pair.a, pair.b, {}, {}, {}});
        }
    };
    for (std::size_t i = 0; i < touches_.size();) {
        const Touch& first = touches_[i];
        ContactEvent event{ContactEvent::Kind::CollisionEnter,
                           first.a,
                           first.b,
                           first.velocityA,
                           first.velocityB,
                           {}};
        for (; i < touches_.size() && sameKey(touches_[i], first); ++i) {
            event.contacts.push_back(touches_[i].point);
        }
        while (old < previous_.size() && std::pair(previous_[old].low, previous_[old].high) <
                                             std::pair(first.idA, first.idB)) {
            retire(previous_[old++]);
        }
        const bool known = old < previous_.size() && previous_[old].low == first.idA &&
                           previous_[old].high == first.idB;
        if (known) ++old;
        const bool trigger = first.a->isTrigger() || first.b->isTrigger();
        current.push_back({first.idA, first.idB, first.a, first.b, trigger});
        if (trigger) {
            event.kind = known ? ContactEvent::Kind::TriggerStay : ContactEvent::Kind::TriggerEnter;
            events.push_back(std::move(event));
        } else if (!known) {
            events.push_back(std::move(event));
        }
    }
    while (old < previous_.size()) retire(previous_[old++]);
    previous_ = std::move(current);
    touches_.clear();
    return events;
}

}  // namespace engine
