#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Where the engine reads real time from, in seconds.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// Real time stands still until advanced by hand: tests and headless runs.
class VirtualClock final : public Clock {
  public:
    using Watcher = std::function<void(double now)>;

    double now() const override { return now_; }
    // Moves time on, then tells each watcher, in the order they were added.
    void advance(double seconds) {
        now_ += seconds;
        for (const auto& [id, watcher] : watchers_) watcher(now_);
    }
    // Simulations with threads of their own (the outside services) catch up
    // here, so everything due by a frame's time has happened before the frame.
    std::uint64_t watch(Watcher watcher) {
        watchers_.emplace_back(++lastWatcher_, std::move(watcher));
        return lastWatcher_;
    }
    void unwatch(std::uint64_t id) {
        std::erase_if(watchers_, [id](const auto& entry) { return entry.first == id; });
    }

  private:
    double now_ = 0;
    std::uint64_t lastWatcher_ = 0;
    std::vector<std::pair<std::uint64_t, Watcher>> watchers_;
};

// The machine's monotonic clock, for live play.
class SteadyClock final : public Clock {
  public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace engine
