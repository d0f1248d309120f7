#pragma once

#include <string_view>

#include "platform/services.h"

namespace engine {

// How long a toast stays up: the platform's two lengths.
enum class ToastLength { Short, Long };

// The platform's toast: a short text shown over the game for a moment, without
// taking input. Called on the main thread.
class Toast {
  public:
    virtual ~Toast() = default;
    virtual void show(std::string_view text, ToastLength length) = 0;

    class Null;
};

// No toast installed: the text is shown nowhere.
class Toast::Null final : public Toast {
  public:
    void show(std::string_view, ToastLength) override {}
};

inline Toast& toast() {
    return service<Toast>();
}

}  // namespace engine
