#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/toast.h"

namespace engine {

// The toast of a run without a screen: it keeps every text it was asked to
// show, with the game time, for tests and the session's timeline.
class ToastStandIn final : public Toast {
  public:
    struct Shown {
        std::string text;
        ToastLength length = ToastLength::Short;
        double time = 0;  // game time when an engine runs
    };

    void show(std::string_view text, ToastLength length) override;

    const std::vector<Shown>& shown() const { return shown_; }

  private:
    std::vector<Shown> shown_;
};

}  // namespace engine
