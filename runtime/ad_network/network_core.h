#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_network/ad_types.h"
#include "runtime/ad_network/ad_network_record.h"
#include "runtime/ad_network/ad_network_settings.h"
#include "runtime/ad_services/service_threads.h"
#include "runtime/math/pcg32.h"

namespace adnet {

// Draws of one request or one ad: their own stream of the network's seed, so
// what one request gets does not depend on how many came before it.
class Draws {
  public:
    Draws(std::uint64_t seed, std::uint64_t request, AdFormat format)
        : random_(seed, request * 8 + static_cast<std::uint64_t>(format)) {}
    // Uniform in [0, 1).
    double chance() { return random_.next() / 4294967296.0; }
    bool happens(double probability) { return chance() < probability; }

  private:
    engine::Pcg32 random_;
};

// What every simulated ad and banner view shares with the network that made
// it: settings, threads, the record and the screen being covered. Ads keep a
// weak handle, so an ad that outlives its network does nothing.
class NetworkCore {
  public:
    using RecordSink = std::function<void(const AdNetworkRecord&)>;
    using CoverHandler = std::function<void(bool covered)>;

    NetworkCore(AdNetworkSettings settings, engine::ServiceThreads& threads);

    const AdNetworkSettings& settings() const { return settings_; }
    const FormatSettings& format(AdFormat kind) const { return settings_.format(kind); }
    engine::ServiceThreads& threads() { return threads_; }
    double now() const { return threads_.now(); }

    std::uint64_t nextRequest();
    bool offline() const;
    void setOffline(bool offline);
    // The error a new load of `kind` ends in, drawn now; none when it fills.
    std::optional<AdError> drawLoadOutcome(AdFormat kind, Draws& draws) const;
    double drawLatency(AdFormat kind, Draws& draws) const;
    // Each request keeps to one worker thread.
    void schedule(std::uint64_t request, double delaySeconds, std::function<void()> job);

    void record(AdNetworkRecord::Kind kind, AdFormat format, std::uint64_t request,
                const std::string& unitId, std::string detail = {});
    std::vector<AdNetworkRecord> records() const;
    void setRecordSink(RecordSink sink);

    // Full-screen content went up or away; the host hears when the first goes
    // up and the last goes away.
    void cover(bool covered);
    void setCoverHandler(CoverHandler handler);

  private:
    const AdNetworkSettings settings_;
    engine::ServiceThreads& threads_;
    mutable std::mutex mutex_;
    bool offline_;
    std::uint64_t requests_ = 0;
    int covers_ = 0;
    std::vector<AdNetworkRecord> records_;
    RecordSink sink_;
    CoverHandler coverHandler_;
};

}  // namespace adnet
