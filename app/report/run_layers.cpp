/*
 * Draws one session's run onto the map canvas as three separate layers: drift bands, the path, and
 * the marks for single moments. Each layer opens its own group, turns world metres into page
 * points through the Projection, and closes the group before returning, so the caller decides the
 * stacking order. Places for times that fall between samples come from whereAt and trackBetween,
 * which rely on the poses being in time order.
 */
#include "app/report/run_layers.h"

#include <fmt/core.h>

#include <cmath>

#include "app/report/run_track.h"
#include "app/report/speed_scale.h"

namespace report {
namespace {

// A jump this long between two samples is a reset, not a drive.
constexpr double kJumpMetres = 60.0;

// Runs of samples in one mode, split where the player jumps (a restart).
std::vector<std::vector<const PoseSample*>> modeRuns(const std::vector<PoseSample>& poses) {
    // The runs hold pointers into `poses`, so the vector must outlive them and not be resized. A
    // run is created just before its first sample is added, so none is empty and front() and
    // back() can be used freely. From (0, 0), a sample at (36, 48) is exactly 60 m away and stays
    // in the run; one at (48, 64) is 80 m away and starts a new one.
    std::vector<std::vector<const PoseSample*>> runs;
    for (const PoseSample& pose : poses) {
        const PoseSample* last = runs.empty() ? nullptr : runs.back().back();
        const bool jump = last && std::hypot(pose.x - last->x, pose.z - last->z) > kJumpMetres;
        if (!last || last->driving != pose.driving || jump) runs.emplace_back();
        runs.back().push_back(&pose);
    }
    return runs;
}

std::string driftText(const Drift& drift) {
    // The crash test comes first because a crashed drift has an end too and would otherwise read
    // "+0".
    if (drift.crashed) return "crashed";
    if (!drift.end) return "drifting";
    return fmt::format("+{}", drift.points);
}

// Where a badge's label sits, so labels of one place do not cover each other.
enum class LabelSide { UpRight, DownRight, DownLeft };

// A small labelled badge on the map with a tooltip.
void badge(SvgCanvas& svg, PagePoint at, std::string_view cssClass, std::string_view label,
           std::string_view tooltip, LabelSide side) {
    svg.open("g", fmt::format("class=\"badge {}\"", cssClass));
    // The title goes in directly after the group opens, so the tooltip belongs to the whole badge,
    // dot and label alike.
    svg.title(tooltip);
    svg.circle(at, 3.0, "class=\"badge-dot\"");
    // Page v grows downwards, so subtracting lifts the label and adding lowers it. DownLeft also
    // anchors the text at its end, which makes it grow away from the dot to the left.
    switch (side) {
        case LabelSide::UpRight:
            svg.text({at.u + 6, at.v - 6}, label, "class=\"badge-label\"");
            break;
        case LabelSide::DownRight:
            svg.text({at.u + 6, at.v + 14}, label, "class=\"badge-label\"");
            break;
        case LabelSide::DownLeft:
            svg.text({at.u - 6, at.v + 14}, label, "class=\"badge-label\" text-anchor=\"end\"");
            break;
    }
    svg.close();
}

}  // namespace

void drawDriftStretches(SvgCanvas& svg, const Projection& map, const SessionRecord& session) {
    svg.open("g", "class=\"drifts\"");
    for (const Drift& drift : session.drifts) {
        // A drift still open when the timeline stops is drawn up to the session's last line.
        const double end = drift.end.value_or(session.endTime);
        const std::vector<WorldPoint> track = trackBetween(session.poses, drift.start, end);
        svg.open("g", fmt::format("class=\"drift\" data-start=\"{:.3f}\" data-points=\"{}\"",
                                  drift.start, drift.points));
        svg.title(fmt::format("drift {} to {}: {}", gameSeconds(drift.start), gameSeconds(end),
                              drift.crashed ? "crashed, points lost"
                              : drift.end   ? fmt::format("{} points banked", drift.points)
                                            : "still drifting when the timeline stops"));
        // The track is empty when the drift ends before the first sample; the group and its
        // tooltip are still written.
        if (!track.empty()) svg.polyline(map(track), "class=\"drift-halo\"");
        svg.close();
    }
    svg.close();
}

void drawPath(SvgCanvas& svg, const Projection& map, const SessionRecord& session) {
    svg.open("g", "class=\"path\"");
    for (const auto& run : modeRuns(session.poses)) {
        const char* mode = run.front()->driving ? "driving" : "walking";
        std::vector<PagePoint> points;
        for (const PoseSample* pose : run) points.push_back(map(WorldPoint{pose->x, pose->z}));
        // The casing covers the whole run in one line, under the coloured stretches that follow. A
        // run of one sample gets this line but no coloured stretch.
        svg.polyline(points, fmt::format("class=\"track {}\"", mode));
        std::size_t from = 0;
        while (from + 1 < run.size()) {
            // A segment takes the band of the mean speed of its two ends. Speeds 2, 4 and 10 give
            // segment means 3 and 7, so bands 0 and 1 and two stretches.
            const int band = speedBand((run[from]->speed + run[from + 1]->speed) / 2);
            std::size_t to = from + 1;
            while (to + 1 < run.size() &&
                   speedBand((run[to]->speed + run[to + 1]->speed) / 2) == band) {
                ++to;
            }
            // The second iterator is exclusive, so the + 1 keeps point `to` in the stretch.
            svg.polyline({points.begin() + static_cast<std::ptrdiff_t>(from),
                          points.begin() + static_cast<std::ptrdiff_t>(to) + 1},
                         fmt::format("class=\"speed {}\" stroke=\"{}\"", mode, bandColour(band)));
            // The next stretch starts on the point where this one ended, which leaves no gap
            // between colours. `to` is at least from + 1, so the loop moves on.
            from = to;
        }
    }
    svg.close();
}

void drawMoments(SvgCanvas& svg, const Projection& map, const SessionRecord& session) {
    svg.open("g", "class=\"moments\"");
    for (const Drift& drift : session.drifts) {
        const auto at = whereAt(session.poses, drift.end.value_or(session.endTime));
        if (!at) continue;
        // Drift marks, get-ins and get-outs use three different label sides, so one of each at the
        // same place stays readable.
        badge(svg, map(*at), drift.crashed ? "drift-mark crash" : "drift-mark", driftText(drift),
              fmt::format("drift from {}", gameSeconds(drift.start)), LabelSide::UpRight);
    }
    for (const ModeSwitch& change : modeSwitches(session.poses)) {
        badge(svg, map(change.at), change.gotIn ? "get-in" : "get-out", change.gotIn ? "in" : "out",
              fmt::format("{} at {}", change.gotIn ? "got in" : "got out", gameSeconds(change.t)),
              change.gotIn ? LabelSide::DownRight : LabelSide::DownLeft);
    }
    for (const Moment& pass : session.checkpointPasses) {
        if (const auto at = whereAt(session.poses, pass.t)) {
            svg.circle(map(*at), 2.2, "class=\"pass-dot\"");
        }
    }
    // Draws nothing when `t` lies before the first sample, since there is no place to put the
    // ring.
    const auto end = [&](double t, const char* cssClass, const std::string& label) {
        if (const auto at = whereAt(session.poses, t)) {
            svg.open("g", fmt::format("class=\"outcome {}\"", cssClass));
            svg.title(fmt::format("{} at {}", label, gameSeconds(t)));
            const PagePoint p = map(*at);
            svg.circle(p, 9, "class=\"outcome-ring\"");
            svg.text({p.u + 12, p.v + 5}, label, "class=\"outcome-label\"");
            svg.close();
        }
    };
    if (session.completedAt) end(*session.completedAt, "complete", "complete");
    if (session.failedAt) end(*session.failedAt, "failed", "failed");
    if (!session.completedAt && !session.failedAt && !session.poses.empty()) {
        // A run that ran out of time or a free run: where the summary says it stopped.
        end(session.poses.back().t, "stopped",
            session.summary ? session.summary->result : "timeline ends");
    }
    svg.close();
}

}  // namespace report
