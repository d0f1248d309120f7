#pragma once

#include <optional>
#include <vector>

#include "app/report/session_record.h"

namespace report {

// A place in the town, metres: x east, z north.
struct WorldPoint {
    double x = 0;
    double z = 0;
};

// Where the player was at game time t, between the two samples around it;
// nothing before the first sample, the last place after the last one.
std::optional<WorldPoint> whereAt(const std::vector<PoseSample>& poses, double t);

// The samples from t0 to t1, ends included at their interpolated places.
std::vector<WorldPoint> trackBetween(const std::vector<PoseSample>& poses, double t0, double t1);

// A get-in (walking to driving) or get-out, at the first sample of the new mode.
struct ModeSwitch {
    double t = 0;
    bool gotIn = false;
    WorldPoint at;
};
std::vector<ModeSwitch> modeSwitches(const std::vector<PoseSample>& poses);

}  // namespace report
