#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/remote_config.h"
#include "runtime/ad_services/service_threads.h"
#include "runtime/remote_config/remote_config_settings.h"

namespace engine {

// The remote-configuration service of a run without the outside service. The
// server's answer comes from the settings after their latency, on a worker
// thread, which posts every continuation to the main thread. Fetched values
// are read only once activated; a key neither fetched nor a default reads as
// unset. Offline, a fetch fails with an error.
class SimulatedRemoteConfig final : public RemoteConfig {
  public:
    using RecordSink = std::function<void(nlohmann::json record)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    SimulatedRemoteConfig(RemoteConfigSettings settings, ServiceThreads& threads,
                          WallClock wallClock);

    void setDefaults(std::map<std::string, std::string> defaults,
                     std::function<void(TaskOutcome)> done) override;
    void fetch(std::chrono::seconds cacheExpiration,
               std::function<void(TaskOutcome)> done) override;
    void activate(std::function<void(bool changed)> done) override;
    ConfigInfo info() const override;
    ConfigValue getValue(std::string_view key) const override;

    void setOffline(bool offline);
    void setRecordSink(RecordSink sink);
    int fetchesAnswered() const;

  private:
    struct State {
        RemoteConfigSettings settings;
        mutable std::mutex mutex;
        bool offline = false;
        std::map<std::string, std::string, std::less<>> defaults;
        std::map<std::string, std::string, std::less<>> active;
        std::optional<std::map<std::string, std::string>> fetched;
        ConfigInfo info;
        int fetchesAnswered = 0;
        RecordSink sink;
    };

    void answerFetch(std::function<void(TaskOutcome)> done);
    void record(nlohmann::json entry) const;
    void continueOnMainThread(std::function<void()> continuation) const;

    ServiceThreads& threads_;
    WallClock wallClock_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
