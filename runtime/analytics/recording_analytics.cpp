#include "runtime/analytics/recording_analytics.h"

#include <fmt/core.h>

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

}  // namespace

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

bool RecordingAnalytics::appendTo(const std::filesystem::path& path) {
    file_.close();
    file_.clear();
    file_.open(path, std::ios::app);
    path_ = path;
    writeFailed_ = false;
    return file_.is_open();
}

void RecordingAnalytics::record(nlohmann::json event) {
    if (Engine::exists()) event["time"] = Time::time();
    // A stored text that is not valid UTF-8 is written with replacement characters.
    if (file_.is_open()) {
        file_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
              << std::flush;
        if (!file_ && !writeFailed_) {
            writeFailed_ = true;
            log::error(
                fmt::format("analytics: cannot write the events file {}: {}; later events are not "
                            "written there",
                            path_.string(), std::strerror(errno)));
        }
    }
    events_.push_back(std::move(event));
}

}  // namespace engine
