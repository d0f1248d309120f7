#pragma once

#include <cstddef>
#include <string_view>

#include "platform/services.h"

namespace engine {

// The named-event analytics service: an event is its name alone. Callable from
// any thread. The service takes names of 1 to kMaxEventNameLength characters,
// each printable ASCII (space to '~'); it drops any other name.
class EventAnalytics {
  public:
    static constexpr std::size_t kMaxEventNameLength = 100;
    static constexpr bool acceptsCharacter(char c) { return c >= ' ' && c <= '~'; }

    virtual ~EventAnalytics() = default;
    virtual void logEvent(std::string_view name) = 0;

    class Null;
};

// No service installed: events go nowhere.
class EventAnalytics::Null final : public EventAnalytics {
  public:
    void logEvent(std::string_view) override {}
};

inline EventAnalytics& eventAnalytics() {
    return service<EventAnalytics>();
}

}  // namespace engine
