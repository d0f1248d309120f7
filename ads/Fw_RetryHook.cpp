#include "ads/Fw_RetryHook.h"

#include <algorithm>

namespace Fennwick_Mediation {

template <class Change>
void Fw_RetryHook::update(Change change) {
    std::shared_ptr<const List> seen = entries_.load();
    while (true) {
        auto next = std::make_shared<List>(*seen);
        if (!change(*next)) return;
        if (entries_.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next))))
            return;
    }
}

namespace {

auto sameOwner(const void* owner) {
    return [owner](const auto& entry) { return entry.owner == owner; };
}

}  // namespace

void Fw_RetryHook::add(const void* owner, Handler handler) {
    update([&](List& list) {
        if (std::any_of(list.begin(), list.end(), sameOwner(owner))) return false;
        list.push_back({owner, handler});
        return true;
    });
}

void Fw_RetryHook::remove(const void* owner) {
    update([&](List& list) { return std::erase_if(list, sameOwner(owner)) > 0; });
}

void Fw_RetryHook::clear() {
    entries_.store(std::make_shared<const List>());
}

std::size_t Fw_RetryHook::size() const {
    return entries_.load()->size();
}

void Fw_RetryHook::invoke() const {
    const std::shared_ptr<const List> now = entries_.load();
    for (const Entry& entry : *now) {
        if (entry.handler) entry.handler();
    }
}

}  // namespace Fennwick_Mediation
