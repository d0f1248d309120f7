#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

// Calls due at a game time, each owned by an object: dropped unheard once the
// owner is gone. A pass runs only calls that were scheduled before it began, so
// a zero delay scheduled during a pass waits for the next frame's pass.
class DelayedCalls {
  public:
    struct Call {
        double due;
        std::uint64_t sequence;
        Ref<Object> owner;
        std::string name;
        double interval;  // < 0: runs once
        std::function<void()> run;
    };

    void schedule(Ref<Object> owner, std::string name, double due, double interval,
                  std::function<void()> run);
    void cancel(const Object& owner, std::string_view name);
    void cancelAll(const Object& owner);
    bool has(const Object& owner, std::string_view name) const;
    void runDue(double now);
    void clear() { heap_.clear(); }

  private:
    void cancelWhere(const std::function<bool(const Call&)>& match);

    std::vector<Call> heap_;     // a min-heap on (due, sequence)
    std::vector<Call> passing_;  // taken out of the heap for the pass under way
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
