#pragma once

#include <string>
#include <vector>

#include "platform/toast.h"

namespace engine {

// The toasts of a headless run: each is noted, oldest first, for the host (a
// test, the session's timeline) to read.
class ToastStandIn final : public Toast {
  public:
    struct Shown {
        std::string text;
        ToastDuration duration;
    };

    void show(std::string_view text, ToastDuration duration) override {
        shown_.push_back({std::string(text), duration});
    }
    const std::vector<Shown>& shown() const { return shown_; }

  private:
    std::vector<Shown> shown_;
};

}  // namespace engine
