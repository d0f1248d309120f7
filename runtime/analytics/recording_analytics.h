#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/analytics.h"
#include "platform/event_analytics.h"

namespace engine {

// The analytics of a run without the outside services, both kinds of them:
// every call becomes one JSON object, kept in memory for tests and, once
// appendTo() has opened a file, also appended to it as one line (JSON Lines),
// flushed per event so a run that ends abruptly keeps what it sent. Objects
// carry "event" ("initialize", "progression", "ad", or "named" for the
// named-event service), the game "time" when an engine runs, and the call's
// arguments: "status", "name", "score"; "action", "adType", "network",
// "placement"; or "name". Enumerations are written in snake case
// ("reward_received"). The simulated outside services add their own records
// (recordService). Callable from any thread; records made off the main thread
// (the one that made the recorder) carry the game time of the frame under way.
class RecordingAnalytics final : public Analytics, public EventAnalytics {
  public:
    RecordingAnalytics();

    void initialize() override;
    void progressionEvent(ProgressionStatus status, std::string_view name, int score) override;
    void adEvent(AdAction action, AdType type, std::string_view network,
                 std::string_view placement) override;
    // A name the service does not take is dropped and counted.
    void logEvent(std::string_view name) override;
    // What a simulated service did: an object with its own "event" kind.
    void recordService(nlohmann::json record);

    // Opens `path` for appending (creating it); false if it cannot be opened.
    bool appendTo(const std::filesystem::path& path);
    // True once a line could not be written to the file (a full disk); the
    // first such failure is logged as an error, later events stay in memory.
    bool writeFailed() const;
    std::vector<nlohmann::json> events() const;
    // The events from index `first` on.
    std::vector<nlohmann::json> eventsFrom(std::size_t first) const;
    int rejectedNames() const;

  private:
    void record(nlohmann::json event);

    const std::thread::id mainThread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> events_;
    std::ofstream file_;
    std::filesystem::path path_;
    bool writeFailed_ = false;
    int rejectedNames_ = 0;
};

}  // namespace engine
