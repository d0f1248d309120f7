#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Fennwick_Mediation {

// A retry hook of the package: the loads that a secondary network's report
// runs again, one entry per controller whose primary request is under way.
// The list is swapped whole by compare-and-swap, so adding, removing and
// invoking need no lock and may come from any thread; invoke() runs the
// entries of the moment, in the order they were added.
class Fw_RetryHook {
  public:
    using Handler = std::function<void()>;

    // `handler` for `owner`, unless the owner has an entry already: repeated
    // requests that end without an answer cannot make the list grow.
    void add(const void* owner, Handler handler);
    // The owner's entry, if any.
    void remove(const void* owner);
    void clear();
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    void invoke() const;

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Applies `change` to a copy of the list and swaps it in; again if
    // another thread swapped first.
    template <class Change>
    void update(Change change);

    std::atomic<std::shared_ptr<const List>> entries_{std::make_shared<const List>()};
};

// The two hooks' handler types: a load of the format, run again.
using InterstitialVeltro = Fw_RetryHook::Handler;
using RewardVideoVeltro = Fw_RetryHook::Handler;

}  // namespace Fennwick_Mediation
