/*
 * Draws how loads turn out, passes jobs to the worker threads, logs what happened and tracks
 * whether full-screen content is up. One mutex guards the offline flag, the request counter, the
 * records, the cover count and the two callbacks. The callbacks are copied under it and called
 * after its release, so they may call back in here.
 */
#include "runtime/ad_network/network_core.h"

#include <algorithm>

namespace adnet {

const char* kindName(AdNetworkRecord::Kind kind) {
    // Indexed by the enum's value, so a new kind needs its name at the same position.
    static constexpr const char* kNames[] = {
        "initialized", "request", "fill",   "no_fill", "network_error", "opened",   "show_failed",
        "impression",  "click",   "reward", "closed",  "expired",       "destroyed"};
    return kNames[static_cast<int>(kind)];
}

NetworkCore::NetworkCore(AdNetworkSettings settings, engine::ServiceThreads& threads)
    : settings_(std::move(settings)), threads_(threads), offline_(settings_.offline) {}

std::uint64_t NetworkCore::nextRequest() {
    std::lock_guard lock(mutex_);
    return ++requests_;
}

bool NetworkCore::offline() const {
    std::lock_guard lock(mutex_);
    return offline_;
}

void NetworkCore::setOffline(bool offline) {
    std::lock_guard lock(mutex_);
    offline_ = offline;
}

// Being offline outranks a drawn network error, which outranks a missing fill; an empty result
// means the load is filled.
std::optional<AdError> NetworkCore::drawLoadOutcome(AdFormat kind, Draws& draws) const {
    const FormatSettings& format = settings_.format(kind);
    // Every draw is made, whatever decides, so the later draws of a request
    // stay the same when one setting changes.
    const bool networkError = draws.happens(format.networkErrors);
    const bool filled = draws.happens(format.fill);
    if (offline()) return AdError{AdErrorCode::NetworkError, "No internet connection."};
    if (networkError)
        return AdError{AdErrorCode::NetworkError, "Network error: request timed out."};
    if (!filled) return AdError{AdErrorCode::NoFill, "No fill: no ad to show."};
    return std::nullopt;
}

// In seconds: latencyMs 300 and jitterMs 200 with a draw of 0.5 give 0.4.
double NetworkCore::drawLatency(AdFormat kind, Draws& draws) const {
    const FormatSettings& format = settings_.format(kind);
    return (format.latencyMs + draws.chance() * format.jitterMs) / 1000.0;
}

// The remainder ties a request to one lane, which keeps its jobs together: with 2 lanes, request 7
// goes to lane 1 each time.
void NetworkCore::schedule(std::uint64_t request, double delaySeconds, std::function<void()> job) {
    threads_.schedule(static_cast<int>(request % static_cast<std::uint64_t>(threads_.lanes())),
                      delaySeconds, std::move(job));
}

void NetworkCore::record(AdNetworkRecord::Kind kind, AdFormat format, std::uint64_t request,
                         const std::string& unitId, std::string detail) {
    const AdNetworkRecord entry{now(), kind, format, request, unitId, std::move(detail)};
    RecordSink sink;
    {
        std::lock_guard lock(mutex_);
        records_.push_back(entry);
        sink = sink_;
    }
    if (sink) sink(entry);
}

std::vector<AdNetworkRecord> NetworkCore::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void NetworkCore::setRecordSink(RecordSink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

// Counts overlapping content and reports only the edges: a count going 0, 1, 2, 1, 0 calls the
// handler with true at the first step and false at the last. An extra uncover at zero changes
// nothing.
void NetworkCore::cover(bool covered) {
    CoverHandler handler;
    {
        std::lock_guard lock(mutex_);
        const int before = covers_;
        covers_ = std::max(0, covers_ + (covered ? 1 : -1));
        if ((before == 0) == (covers_ == 0)) return;
        handler = coverHandler_;
    }
    if (handler) handler(covered);
}

void NetworkCore::setCoverHandler(CoverHandler handler) {
    std::lock_guard lock(mutex_);
    coverHandler_ = std::move(handler);
}

}  // namespace adnet
