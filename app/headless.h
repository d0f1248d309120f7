#pragma once

#include <cstdint>
#include <string>

struct HeadlessOptions {
    bool enabled = false;
    int frames = 600;
    std::uint64_t seed = 1;
    // Analytics events are appended here as JSON Lines; empty: kept in memory only.
    std::string eventsFile;
    std::string dataDir;  // empty: the default save-data folder
};

// Runs the game's scenes on the virtual clock, printing each scene change with
// its game time, then a one-line summary.
// Returns the process exit code.
int runHeadless(const HeadlessOptions& options);
