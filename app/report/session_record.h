#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

// Where the player was at one moment: the walking character or the driven car.
struct PoseSample {
    double t = 0;  // game time, seconds
    double x = 0;
    double z = 0;
    double heading = 0;  // degrees, 0 facing +z (north), 90 facing +x (east)
    double speed = 0;    // metres per second over the ground
    bool driving = false;
    std::optional<double> gauge;  // the drift gauge while driving, 0 to 1.2
    std::optional<double> timer;  // seconds left on the level's timer
};

// One drift from its start to its end; no end when the timeline stops inside it.
struct Drift {
    std::string vehicle;
    double start = 0;
    std::optional<double> end;
    int points = 0;  // banked; 0 when crashed
    bool crashed = false;
};

struct CoinChange {
    double t = 0;
    int from = 0;
    int to = 0;
};

struct CoinPickup {
    double t = 0;
    std::string coin;
    double x = 0;
    double z = 0;
};

// A moment of the run worth a mark on the map and the plots.
struct Moment {
    double t = 0;
    int number = 0;  // the gate passed or the objectives done so far
};

enum class AdCallKind { Request, Show, Other };

struct AdCall {
    double t = 0;
    std::string call;
    AdCallKind kind = AdCallKind::Other;
};

// How the session said it ended ("summary" line).
struct Summary {
    std::string result;
    double played = 0;
    int coinsBefore = 0;
    int coinsAfter = 0;
    int drifts = 0;
    int adRequests = 0;
};

// One session of a timeline: from its "session" line to the next one or the end.
struct SessionRecord {
    int line = 0;      // of its "session" line
    std::string mode;  // "level" or "free"
    int level = 0;     // 1-based; 0 in free mode
    int timeLimit = 0;
    int vehicle = 0;
    std::string vehicleName;
    std::uint64_t seed = 0;
    double startTime = 0;
    double endTime = 0;  // of the last line seen

    std::vector<PoseSample> poses;
    std::vector<Drift> drifts;
    std::vector<CoinChange> coins;
    std::vector<CoinPickup> pickups;
    std::vector<Moment> checkpointPasses;
    std::vector<Moment> objectivesDone;
    std::vector<AdCall> ads;
    // When the complete or fail panel showed.
    std::optional<double> completedAt;
    std::optional<double> failedAt;
    // Absent: the session stopped before it could write one (a partial run).
    std::optional<Summary> summary;

    bool freeMode() const { return mode == "free"; }
};

}  // namespace report
