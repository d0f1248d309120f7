#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace engine {

// The analytics of a run without the outside service: every call becomes one
// JSON object, kept in memory for tests and, once appendTo() has opened a file,
// also appended to it as one line (JSON Lines), flushed per event so a run that
// ends abruptly keeps what it sent. Objects carry "event" ("initialize",
// "progression" or "ad"), the game "time" when an engine runs, and the call's
// arguments: "status", "name", "score"; or "action", "adType", "network",
// "placement". Enumerations are written in snake case ("reward_received").
class RecordingAnalytics final : public Analytics {
  public:
    void initialize() override;
    void progressionEvent(ProgressionStatus status, std::string_view name, int score) override;
    void adEvent(AdAction action, AdType type, std::string_view network,
                 std::string_view placement) override;

    // Opens `path` for appending (creating it); false if it cannot be opened.
    bool appendTo(const std::filesystem::path& path);
    // True once a line could not be written to the file (a full disk); the
    // first such failure is logged as an error, later events stay in memory.
    bool writeFailed() const { return writeFailed_; }
    const std::vector<nlohmann::json>& events() const { return events_; }

  private:
    void record(nlohmann::json event);

    std::vector<nlohmann::json> events_;
    std::ofstream file_;
    std::filesystem::path path_;
    bool writeFailed_ = false;
};

}  // namespace engine
