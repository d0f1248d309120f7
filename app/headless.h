#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/ad_options.h"

struct HeadlessOptions {
    bool enabled = false;
    std::uint64_t seed = 1;
    // Analytics events are appended here as JSON Lines; empty: kept in memory only.
    std::string eventsFile;
    std::string dataDir;  // empty: the default save-data folder
    // The session's timeline as JSON Lines; empty: none written.
    std::string timelineFile;
    int level = 1;
    bool free = false;
    int vehicle = 0;
    bool autoplay = false;
    // The garage vehicle to order through the HUD's phone (a rewarded delivery); empty: none.
    std::optional<int> orderVehicle;
    // Seconds to play, on the session's clock, which runs on while the game is
    // paused; empty: a level runs to its end, free mode for a minute.
    std::optional<double> seconds;
    AdOptions ads;
};

// Boots the game's scenes on the virtual clock up to the menu, stores the
// choices as the menu would, plays the gameplay scene, prints each scene change
// with its game time and a short summary. Returns the process exit code: 0 a
// completed level or a finished free run, 3 a failed run or an unfinished level,
// 4 a session whose progress did not reach the save, 1 an error (an output file
// that could not be written included), 2 bad usage, 128 + the signal for a run
// stopped by SIGINT or SIGTERM (which still prints its summary).
int runHeadless(const HeadlessOptions& options);
