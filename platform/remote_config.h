#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace engine {

// How an asynchronous call of the service ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// The service's account of the last fetch. Times are the device's wall clock.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};
    std::chrono::system_clock::time_point throttledEndTime{};
};

// One remote value, kept as the server's text and read in the type asked for.
// A key the service does not hold reads as "", 0, 0.0 and false.
class ConfigValue {
  public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}
    const std::string& stringValue() const { return text_; }
    // The whole number the text holds; 0 when it holds none.
    std::int64_t longValue() const;
    double doubleValue() const;
    // "true", "1", "yes" and "on" (any case) read as true.
    bool booleanValue() const;

  private:
    std::string text_;
};

// The remote-configuration service: values set on a server, fetched by the
// game, used from the moment they are activated. Every continuation runs on
// the main thread, in a later frame (the service's main-thread continuation).
class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;
    // Values used for keys the server does not set.
    virtual void setDefaults(std::map<std::string, std::string> defaults,
                             std::function<void(TaskOutcome)> done) = 0;
    // Fetches from the server unless the last fetch is younger than `cacheExpiration`.
    virtual void fetch(std::chrono::seconds cacheExpiration,
                       std::function<void(TaskOutcome)> done) = 0;
    // Makes the fetched values the ones read; `done` gets whether anything changed.
    virtual void activate(std::function<void(bool changed)> done) = 0;
    virtual ConfigInfo info() const = 0;
    virtual ConfigValue getValue(std::string_view key) const = 0;

    class Null;
};

// No service installed: nothing completes and every key reads as unset.
class RemoteConfig::Null final : public RemoteConfig {
  public:
    void setDefaults(std::map<std::string, std::string>,
                     std::function<void(TaskOutcome)>) override {}
    void fetch(std::chrono::seconds, std::function<void(TaskOutcome)>) override {}
    void activate(std::function<void(bool)>) override {}
    ConfigInfo info() const override { return {}; }
    ConfigValue getValue(std::string_view) const override { return {}; }
};

inline RemoteConfig& remoteConfig() {
    return service<RemoteConfig>();
}

}  // namespace engine
