#pragma once

#include <string_view>

#include "platform/services.h"

namespace engine {

enum class ToastDuration { Short, Long };

// The platform's short notices: a line of text shown over the game for a
// moment, which the player need not answer.
class Toast {
  public:
    virtual ~Toast() = default;
    virtual void show(std::string_view text, ToastDuration duration) = 0;

    class Null;
};

// No toast installed: nothing is shown.
class Toast::Null final : public Toast {
  public:
    void show(std::string_view, ToastDuration) override {}
};

inline Toast& toast() {
    return service<Toast>();
}

}  // namespace engine
