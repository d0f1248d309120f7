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
class ToastStandIn;
}  // namespace engine
class DriftPhysics;
class UiManagerObject;

// What the ad network and the package did in a session, for its summary.
struct AdTally {
    int requested = 0;       // loads that reached the network, every format
    int shown = 0;           // impressions: full-screen ads up, banners first on screen
    int rewardsGranted = 0;  // reward callbacks the package ran
};

// What a headless session saw happen, one JSON object a line with the game
// time, the kind and its details: scene loads, panels shown and hidden,
// objectives and checkpoints, coin changes, the ad network's every step and
// the rewards granted, toasts, analytics events, coins taken and the player's
// pose a few times a second. A "session"
// line with the format's version opens each session and a "summary" line
// closes it. Polled once a frame, so it reads the game only through what the
// game keeps readable; the same seed and inputs give the same bytes.
class SessionTimeline {
  public:
    // Raised whenever a line changes meaning; readers refuse other versions.
    // 2: "ad" lines are the ad network's records, no longer facade calls.
    static constexpr int kVersion = 2;

    SessionTimeline(const engine::RecordingAnalytics& analytics, const engine::ToastStandIn& toast)
        : analytics_(analytics), toast_(toast) {}

    // False when the file cannot be written.
    bool writeTo(const std::string& path);
    // The "session" line: what is played, with the version added.
    void start(nlohmann::json session);
    // The "summary" line: how the session ended.
    void finish(nlohmann::json summary) { record("summary", std::move(summary)); }
    // Closes the file; false when some line did not reach it (the first
    // failure was reported on standard error then).
    bool close();
    // Counts drifts and ads always; records only while writing to a file.
    void poll();
    int bankedDrifts() const { return bankedDrifts_; }
    const AdTally& ads() const { return ads_; }

  private:
    void record(const std::string& kind, nlohmann::json details);
    void checkWritten();
    void pollScene();
    void pollPanels();
    void pollMenuPanels();
    void pollResultPanels(const UiManagerObject& hud);
    void pollShown(const std::vector<engine::Ref<engine::GameObject>>& panels);
    void pollObjectives();
    void pollCoins();
    void pollAnalytics();
    void pollRewards();
    void pollToasts();
    void pollDrifts();
    struct DriftState;
    void recordDrift(const std::string& vehicle, const DriftState& was, const DriftState& now);
    void pollPlayer();
    void changed(const std::string& key, const std::string& kind, const nlohmann::json& now,
                 nlohmann::json details);

    const engine::RecordingAnalytics& analytics_;
    const engine::ToastStandIn& toast_;
    std::ofstream file_;
    std::string path_;
    bool writeFailed_ = false;
    std::map<std::string, nlohmann::json> seen_;
    std::size_t analyticsSeen_ = 0;
    std::size_t toastsSeen_ = 0;
    AdTally ads_;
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
    // Per entry of the level's vehicle list, what was looked up for it last frame.
    struct Tracked {
        engine::Ref<engine::GameObject> car;
        engine::Ref<DriftPhysics> drift;
        DriftState* state = nullptr;
    };
    std::vector<Tracked> tracked_;
};
