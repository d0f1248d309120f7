/*
 * Turns each analytics call into a JSON object and passes it to record(), which stamps the game
 * time, writes a line to the file if one is open and keeps the object in memory. One mutex guards
 * the events, the file and the counters, since calls may come from several threads. Readers get
 * copies made under that mutex, so they can use them without holding it.
 */
#include "runtime/analytics/recording_analytics.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "runtime/engine/engine.h"

namespace engine {
namespace {

const char* text(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            break;
    }
    return "fail";
}

const char* text(AdAction action) {
    return action == AdAction::Show ? "show" : "reward_received";
}

const char* text(AdType type) {
    return type == AdType::Interstitial ? "interstitial" : "rewarded_video";
}

// The length limit is inclusive, and a single character the service does not take rejects the
// whole name.
bool acceptedName(std::string_view name) {
    return !name.empty() && name.size() <= EventAnalytics::kMaxEventNameLength &&
           std::all_of(name.begin(), name.end(), EventAnalytics::acceptsCharacter);
}

}  // namespace

RecordingAnalytics::RecordingAnalytics() = default;

void RecordingAnalytics::initialize() {
    record({{"event", "initialize"}});
}

void RecordingAnalytics::progressionEvent(ProgressionStatus status, std::string_view name,
                                          int score) {
    record({{"event", "progression"}, {"status", text(status)}, {"name", name}, {"score", score}});
}

void RecordingAnalytics::adEvent(AdAction action, AdType type, std::string_view network,
                                 std::string_view placement) {
    record({{"event", "ad"},
            {"action", text(action)},
            {"adType", text(type)},
            {"network", network},
            {"placement", placement}});
}

void RecordingAnalytics::logEvent(std::string_view name) {
    if (!acceptedName(name)) {
        // Locked only in this branch: record() takes the same non-recursive mutex, so holding it
        // across that call would deadlock.
        std::lock_guard lock(mutex_);
        ++rejectedNames_;
        return;
    }
    record({{"event", "named"}, {"name", name}});
}

void RecordingAnalytics::recordService(nlohmann::json record) {
    // The parameter hides the method of the same name, hence the explicit this.
    this->record(std::move(record));
}

bool RecordingAnalytics::appendTo(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    file_.close();
    // Clears the error bits left by a failed write, or by close() when no file was open.
    file_.clear();
    file_.open(path, std::ios::app);
    path_ = path;
    writeFailed_ = false;
    return file_.is_open();
}

std::vector<nlohmann::json> RecordingAnalytics::events() const {
    return eventsFrom(0);
}

std::vector<nlohmann::json> RecordingAnalytics::eventsFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    // Keeps the iterator below within range. Of 5 events, first = 3 gives the last two and first =
    // 5 gives none.
    if (first >= events_.size()) return {};
    return {events_.begin() + static_cast<std::ptrdiff_t>(first), events_.end()};
}

bool RecordingAnalytics::writeFailed() const {
    std::lock_guard lock(mutex_);
    return writeFailed_;
}

int RecordingAnalytics::rejectedNames() const {
    std::lock_guard lock(mutex_);
    return rejectedNames_;
}

void RecordingAnalytics::record(nlohmann::json event) {
    // Without an engine the event has no "time" field.
    if (Engine::exists()) {
        event["time"] = std::this_thread::get_id() == mainThread_
                            ? Time::time()
                            : Engine::current().frameGameTime();
    }
    std::lock_guard lock(mutex_);
    // A stored text that is not valid UTF-8 is written with replacement characters.
    if (file_.is_open()) {
        // An indent of -1 keeps the object on one line, and the flush brings a write error to
        // light at this event, not a later one.
        file_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
              << std::flush;
        // The stream stays failed after an error, so later writes do nothing; the flag keeps the
        // log to one message per opened file.
        if (!file_ && !writeFailed_) {
            writeFailed_ = true;
            log::error(
                fmt::format("analytics: cannot write the events file {}: {}; later events are not "
                            "written there",
                            path_.string(), std::strerror(errno)));
        }
    }
    // Comes last because the move empties the event; it is kept even if the write failed.
    events_.push_back(std::move(event));
}

}  // namespace engine
