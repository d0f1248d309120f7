/*
 * Plays a remote-configuration server inside the process, answering from its settings after a
 * simulated wait. Values pass through two stages: a successful fetch only stages them in fetched,
 * and activate moves them into active, where getValue finds them ahead of the defaults. The work
 * is scheduled on threads_, results are posted to the main thread, and the state they share is
 * guarded by one mutex. To see new server values a caller must wait for the fetch to finish before
 * calling activate.
 */
#include "runtime/remote_config/simulated_remote_config.h"

#include "platform/engine/main_thread.h"

namespace engine {
namespace {

// The names are indexed by the enumerator's value, so their order must match Fetch.
const char* outcomeName(RemoteConfigSettings::Fetch fetch) {
    static constexpr const char* kNames[] = {"success", "failure", "throttled", "timeout"};
    return kNames[static_cast<int>(fetch)];
}

}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig(RemoteConfigSettings settings, ServiceThreads& threads,
                                             WallClock wallClock)
    : threads_(threads), wallClock_(std::move(wallClock)), state_(std::make_shared<State>()) {
    state_->settings = std::move(settings);
}

void SimulatedRemoteConfig::record(nlohmann::json entry) const {
    RecordSink sink;
    {
        // The sink is copied under the lock but called after it is released, so a sink that calls
        // back into this object does not deadlock on the mutex.
        std::lock_guard lock(state_->mutex);
        sink = state_->sink;
    }
    entry["event"] = "remote_config";
    if (sink) sink(std::move(entry));
}

void SimulatedRemoteConfig::continueOnMainThread(std::function<void()> continuation) const {
    postToMainThread(std::move(continuation));
}

void SimulatedRemoteConfig::setDefaults(std::map<std::string, std::string> defaults,
                                        std::function<void(TaskOutcome)> done) {
    const std::size_t count = defaults.size();
    {
        std::lock_guard lock(state_->mutex);
        // The new set replaces the old one whole, and is in place before this call returns; only
        // the record and done come later.
        state_->defaults.clear();
        for (auto& [key, value] : defaults) state_->defaults.emplace(key, std::move(value));
    }
    threads_.schedule(0, 0, [this, count, done = std::move(done)] {
        record({{"action", "defaults"}, {"count", count}});
        continueOnMainThread([done] {
            if (done) done(TaskOutcome::Completed);
        });
    });
}

void SimulatedRemoteConfig::fetch(std::chrono::seconds cacheExpiration,
                                  std::function<void(TaskOutcome)> done) {
    const auto now = wallClock_();
    bool cached = false;
    {
        std::lock_guard lock(state_->mutex);
        const ConfigInfo& last = state_->info;
        // A fetch is answered from the cache only if the last one succeeded and is younger than
        // cacheExpiration: with 3600 seconds, an age of 3599 is cached and 3600 is not. After a
        // failure or while one is pending, the next call goes to the server. The answer count
        // keeps an info that no fetch has filled from passing as cached.
        cached = last.lastFetchStatus == LastFetchStatus::Success && state_->fetchesAnswered > 0 &&
                 now - last.fetchTime < cacheExpiration;
        if (!cached) state_->info.lastFetchStatus = LastFetchStatus::Pending;
    }
    if (cached) {
        threads_.schedule(0, 0, [this, done = std::move(done)] {
            record({{"action", "fetch"}, {"outcome", "cached"}});
            continueOnMainThread([done] {
                if (done) done(TaskOutcome::Completed);
            });
        });
        return;
    }
    const RemoteConfigSettings& settings = state_->settings;
    const bool timesOut = settings.fetch == RemoteConfigSettings::Fetch::Timeout;
    // With the default settings a timeout reports after 5 seconds and the other answers after 0.6.
    const int waitMs = timesOut ? settings.timeoutMs : settings.latencyMs;
    threads_.schedule(0, waitMs / 1000.0,
                      [this, done = std::move(done)] { answerFetch(std::move(done)); });
}

void SimulatedRemoteConfig::answerFetch(std::function<void(TaskOutcome)> done) {
    using Fetch = RemoteConfigSettings::Fetch;
    const auto now = wallClock_();
    // Only Success changes this, so a timeout also reaches the caller as Faulted although info
    // still says Pending.
    TaskOutcome outcome = TaskOutcome::Faulted;
    nlohmann::json entry{{"action", "fetch"}};
    {
        std::lock_guard lock(state_->mutex);
        State& state = *state_;
        ConfigInfo& info = state.info;
        ++state.fetchesAnswered;
        // Offline is looked at when the answer is due, not when the fetch starts, so going offline
        // during the wait fails that fetch too.
        const Fetch answer = state.offline ? Fetch::Failure : state.settings.fetch;
        entry["outcome"] = state.offline ? "offline" : outcomeName(answer);
        switch (answer) {
            case Fetch::Success:
                // Staged only: getValue keeps returning the old values until activate.
                state.fetched = state.settings.values;
                // The whole info is replaced, so no failure details survive a success; the failing
                // cases below change single fields and keep the last fetch time.
                info = {LastFetchStatus::Success, FetchFailureReason::Invalid, now, {}};
                outcome = TaskOutcome::Completed;
                entry["values"] = state.settings.values;
                break;
            case Fetch::Failure:
                info.lastFetchStatus = LastFetchStatus::Failure;
                info.lastFetchFailureReason = FetchFailureReason::Error;
                break;
            case Fetch::Throttled:
                info.lastFetchStatus = LastFetchStatus::Failure;
                info.lastFetchFailureReason = FetchFailureReason::Throttled;
                info.throttledEndTime = now + std::chrono::minutes(state.settings.throttleMinutes);
                break;
            case Fetch::Timeout:
                // The server never answered: as far as the service knows, it still may.
                info.lastFetchStatus = LastFetchStatus::Pending;
                break;
        }
    }
    record(std::move(entry));
    continueOnMainThread([done, outcome] {
        if (done) done(outcome);
    });
}

void SimulatedRemoteConfig::activate(std::function<void(bool)> done) {
    threads_.schedule(0, 0, [this, done = std::move(done)] {
        bool changed = false;
        {
            std::lock_guard lock(state_->mutex);
            // With nothing staged, activate leaves the active values alone and reports false.
            if (state_->fetched) {
                // Copied into a map of the same type as active, so the two can be compared and
                // then moved.
                std::map<std::string, std::string, std::less<>> next(state_->fetched->begin(),
                                                                     state_->fetched->end());
                // True only when keys or texts differ: staging a=1 over an active a=1 reports
                // false. A key absent from the new set leaves active and falls back to its
                // default.
                changed = next != state_->active;
                state_->active = std::move(next);
                // Emptied so that a second activate without a new fetch reports no change.
                state_->fetched.reset();
            }
        }
        record({{"action", "activate"}, {"changed", changed}});
        continueOnMainThread([done, changed] {
            if (done) done(changed);
        });
    });
}

ConfigInfo SimulatedRemoteConfig::info() const {
    std::lock_guard lock(state_->mutex);
    return state_->info;
}

ConfigValue SimulatedRemoteConfig::getValue(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    // An active value wins even when its text is empty, since only the key's presence counts.
    if (const auto found = state_->active.find(key); found != state_->active.end())
        return ConfigValue(found->second);
    if (const auto found = state_->defaults.find(key); found != state_->defaults.end())
        return ConfigValue(found->second);
    return {};
}

void SimulatedRemoteConfig::setOffline(bool offline) {
    std::lock_guard lock(state_->mutex);
    state_->offline = offline;
}

// An entry whose record call has already copied the old sink still goes to that one.
void SimulatedRemoteConfig::setRecordSink(RecordSink sink) {
    std::lock_guard lock(state_->mutex);
    state_->sink = std::move(sink);
}

// Counts timeouts and offline failures as well, but not fetches served from the cache.
int SimulatedRemoteConfig::fetchesAnswered() const {
    std::lock_guard lock(state_->mutex);
    return state_->fetchesAnswered;
}

}  // namespace engine
