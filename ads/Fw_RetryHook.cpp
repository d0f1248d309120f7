/*
 * Keeps at most one handler per owner address and calls the handlers in the order they were added.
 */
#include "ads/Fw_RetryHook.h"

#include <algorithm>

namespace Fennwick_Mediation {
namespace {

auto ownedBy(const void* owner) {
    return [owner](const auto& entry) { return entry.owner == owner; };
}

}  // namespace

void Fw_RetryHook::add(const void* owner, Handler handler) {
    if (std::any_of(entries_.begin(), entries_.end(), ownedBy(owner))) return;
    entries_.push_back({owner, std::move(handler)});
}

void Fw_RetryHook::remove(const void* owner) {
    std::erase_if(entries_, ownedBy(owner));
}

void Fw_RetryHook::invoke() const {
    // Loops over a copy, so handlers that add or remove entries cannot invalidate it; an entry
    // removed midway still runs.
    const std::vector<Entry> now = entries_;
    for (const Entry& entry : now) {
        if (entry.handler) entry.handler();
    }
}

}  // namespace Fennwick_Mediation
