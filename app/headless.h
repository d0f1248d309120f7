#pragma once

#include <cstdint>

struct HeadlessOptions {
    bool enabled = false;
    int frames = 600;
    std::uint64_t seed = 1;
};

// Runs the registered scenes on the virtual clock and prints a one-line summary.
// Returns the process exit code.
int runHeadless(const HeadlessOptions& options);
