#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Fennwick_Mediation {

// A retry hook of the package: the loads that a secondary network's report
// runs again, one entry per controller whose primary request is under way.
// Main thread only, like every change the package makes that the game can see,
// so the list needs neither a lock nor a compare-and-swap. invoke() runs the
// entries of the moment, in the order they were added; an entry may change
// the hook while it runs.
class Fw_RetryHook {
  public:
    using Handler = std::function<void()>;

    // `handler` for `owner`, unless the owner has an entry already: repeated
    // requests that end without an answer cannot make the list grow.
    void add(const void* owner, Handler handler);
    // The owner's entry, if any.
    void remove(const void* owner);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void invoke() const;

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };

    std::vector<Entry> entries_;
};

// The two hooks' handler types: a load of the format, run again.
using InterstitialVeltro = Fw_RetryHook::Handler;
using RewardVideoVeltro = Fw_RetryHook::Handler;

}  // namespace Fennwick_Mediation
