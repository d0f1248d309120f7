#pragma once

#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/coin_pickups.h"
#include "app/pose_sampler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {
class RecordingAnalytics;
}
class OfflineAds;

// What a headless session saw happen, one JSON object a line with the game
// time, the kind and its details: scene loads, panels shown and hidden,
// objectives and checkpoints, coin changes, ad facade calls and analytics
// events, coins taken and the player's pose a few times a second. A "session"
// line with the format's version opens each session and a "summary" line
// closes it. Polled once a frame, so it reads the game only through what the
// game keeps readable; the same seed and inputs give the same bytes.
class SessionTimeline {
  public:
    // Raised whenever a line changes meaning; readers refuse other versions.
    static constexpr int kVersion = 1;

    explicit SessionTimeline(const engine::RecordingAnalytics& analytics) : analytics_(analytics) {}

    // False when the file cannot be written.
    bool writeTo(const std::string& path);
    // The "session" line: what is played, with the version added.
    void start(nlohmann::json session);
    // The "summary" line: how the session ended.
    void finish(nlohmann::json summary) { record("summary", std::move(summary)); }
    // Counts drifts always; records only while writing to a file.
    void poll(OfflineAds* ads);
    int bankedDrifts() const { return bankedDrifts_; }

  private:
    void record(const std::string& kind, nlohmann::json details);
    void pollScene();
    void pollPanels();
    void pollMenuPanels();
    void pollShown(const std::vector<engine::Ref<engine::GameObject>>& panels);
    void pollObjectives();
    void pollCoins();
    void pollAds(OfflineAds* ads);
    void pollAnalytics();
    void pollDrifts();
    void pollPlayer();
    void changed(const std::string& key, const std::string& kind, const nlohmann::json& now,
                 nlohmann::json details);

    const engine::RecordingAnalytics& analytics_;
    std::ofstream file_;
    std::map<std::string, nlohmann::json> seen_;
    std::size_t analyticsSeen_ = 0;
    PoseSampler poses_;
    CoinPickups pickups_;
    int coins_ = -1;
    int bankedDrifts_ = 0;
    // Per vehicle: drifting, points banked so far, locked out after a crash.
    struct DriftState {
        bool drifting = false;
        int banked = 0;
        bool crashed = false;
    };
    std::map<std::string, DriftState> drifts_;
};
