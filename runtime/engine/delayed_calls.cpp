/*
 * Keeps calls in a heap ordered by due time and runs those that have come due. runDue first moves
 * the due calls to passing_, earliest first, and only then runs them, so they can schedule and
 * cancel others meanwhile. Cancelling therefore has to reach both lists.
 */
#include "runtime/engine/delayed_calls.h"

#include <algorithm>

#include "runtime/engine/time_tolerance.h"

namespace engine {
namespace {

// Standard heaps keep the largest element in front, so comparing by "later" brings the earliest
// call there; equal times run in scheduling order.
bool later(const DelayedCalls::Call& a, const DelayedCalls::Call& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

}  // namespace

void DelayedCalls::schedule(Ref<Object> owner, std::string name, double due, double interval,
                            std::function<void()> run) {
    heap_.push_back(
        {due, nextSequence_++, std::move(owner), std::move(name), interval, std::move(run)});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::cancelWhere(const std::function<bool(const Call&)>& match) {
    std::erase_if(heap_, match);
    std::make_heap(heap_.begin(), heap_.end(), later);
    // Calls already taken out for the running pass must not run either.
    for (Call& call : passing_) {
        // Emptied rather than erased, since runDue may be walking this list by index.
        if (match(call)) call.owner = nullptr;
    }
}

void DelayedCalls::cancel(const Object& owner, std::string_view name) {
    cancelWhere([&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void DelayedCalls::cancelAll(const Object& owner) {
    cancelWhere([&](const Call& call) { return call.owner == &owner; });
}

bool DelayedCalls::has(const Object& owner, std::string_view name) const {
    // Only the heap is searched: a one-time call taken out for the pass no longer counts, a
    // repeating one counts again once it is put back.
    return std::any_of(heap_.begin(), heap_.end(),
                       [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void DelayedCalls::runDue(double now) {
    const std::uint64_t passStart = nextSequence_;
    passing_.clear();
    while (!heap_.empty() && heap_.front().due <= now + kDueTolerance &&
           heap_.front().sequence < passStart) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        passing_.push_back(std::move(heap_.back()));
        heap_.pop_back();
    }
    for (std::size_t i = 0; i < passing_.size(); ++i) {
        // An earlier call of this pass may have destroyed the owner or cancelled this one.
        if (!passing_[i].owner) continue;
        std::function<void()> run = passing_[i].run;
        if (passing_[i].interval >= 0) {
            // Repeat from the planned time so the rhythm does not drift with frames.
            const Call& call = passing_[i];
            // Due at 1.0 with an interval of 0.5, a pass at 1.02 plans 1.5, not 1.52; a pass at
            // 3.0 plans 3.0, so missed repeats are not made up.
            schedule(call.owner, call.name, std::max(call.due + call.interval, now), call.interval,
                     call.run);
        }
        // The next repeat is already in the heap, so a call that cancels its own name stops it.
        run();
    }
    passing_.clear();
}

}  // namespace engine
