/*
 * Answers where the player was at a time, along which points they moved, and when they changed
 * mode, from the recorded samples alone. The samples must be sorted by time, as whereAt finds its
 * place by binary search.
 */
#include "app/report/run_track.h"

#include <algorithm>

namespace report {

std::optional<WorldPoint> whereAt(const std::vector<PoseSample>& poses, double t) {
    if (poses.empty() || t < poses.front().t) return std::nullopt;
    const auto after = std::upper_bound(
        poses.begin(), poses.end(), t, [](double time, const PoseSample& p) { return time < p.t; });
    if (after == poses.end()) return WorldPoint{poses.back().x, poses.back().z};
    // `after` is the first sample later than t, and the test above rules out begin(), so a sample
    // before it exists. With samples at 9.5 and 10.5, t = 10 gives f = 0.5, the midpoint.
    const PoseSample& a = *(after - 1);
    const PoseSample& b = *after;
    const double f = b.t > a.t ? (t - a.t) / (b.t - a.t) : 0.0;
    return WorldPoint{a.x + (b.x - a.x) * f, a.z + (b.z - a.z) * f};
}

std::vector<WorldPoint> trackBetween(const std::vector<PoseSample>& poses, double t0, double t1) {
    std::vector<WorldPoint> track;
    if (const auto start = whereAt(poses, t0)) track.push_back(*start);
    for (const PoseSample& pose : poses) {
        // Strict bounds, because whereAt supplies both ends.
        if (pose.t > t0 && pose.t < t1) track.push_back({pose.x, pose.z});
    }
    if (const auto end = whereAt(poses, t1)) track.push_back(*end);
    return track;
}

std::vector<ModeSwitch> modeSwitches(const std::vector<PoseSample>& poses) {
    std::vector<ModeSwitch> switches;
    // Starts at the second sample, so a session that begins in the car reports no get-in for it.
    for (std::size_t i = 1; i < poses.size(); ++i) {
        if (poses[i].driving == poses[i - 1].driving) continue;
        switches.push_back({poses[i].t, poses[i].driving, {poses[i].x, poses[i].z}});
    }
    return switches;
}

}  // namespace report
