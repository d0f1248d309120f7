#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers run in the order they were added: button clicks bound in a
// scene, value changes of widgets, and the game's own notifications. Handlers
// added or removed while the event runs take effect from the next invoke, so a
// handler may safely unsubscribe itself.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token addListener(Handler handler) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    void removeListener(Token token) {
        std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
    }
    void removeAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) entry.handler(args...);
    }

  private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace engine
