#include "app/report/town_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/report/run_track.h"
#include "app/report/speed_scale.h"
#include "app/report/svg_canvas.h"
#include "app/report/town_streets.h"

namespace report {
namespace {

constexpr double kMapPixels = 860.0;  // the map's side on the page
// Ground shown around everything the map draws.
constexpr double kBorderMetres = 25.0;
// A jump this long between two samples is a reset, not a drive.
constexpr double kJumpMetres = 60.0;

// The square of ground the map shows, metres.
struct MapArea {
    WorldPoint centre;
    double side = 0;
};

// Metres on the ground to pixels on the page, north up and east right.
class Projection {
  public:
    explicit Projection(MapArea area) : area_(area), scale_(kMapPixels / area.side) {}

    PagePoint operator()(WorldPoint at) const {
        return {kMapPixels / 2 + (at.x - area_.centre.x) * scale_,
                kMapPixels / 2 - (at.z - area_.centre.z) * scale_};
    }
    PagePoint operator()(const engine::Vector3& at) const {
        return (*this)(WorldPoint{at.x, at.z});
    }
    double length(double metres) const { return metres * scale_; }

  private:
    MapArea area_;
    double scale_;
};

// Everything the map shows, with a border, as a square on the ground.
MapArea mapArea(const content::TownData& town, const content::LevelData* level,
                const SessionRecord& session) {
    double west = town.lake.centre.x - town.lake.width / 2;
    double east = town.lake.centre.x + town.lake.width / 2;
    double south = town.lake.centre.z - town.lake.depth / 2;
    double north = town.lake.centre.z + town.lake.depth / 2;
    const auto take = [&](double x, double z) {
        west = std::min(west, x);
        east = std::max(east, x);
        south = std::min(south, z);
        north = std::max(north, z);
    };
    for (const content::BlockData& block : town.buildings) {
        take(block.centre.x - block.width / 2, block.centre.z - block.depth / 2);
        take(block.centre.x + block.width / 2, block.centre.z + block.depth / 2);
    }
    for (const engine::Vector3& at : town.trafficLoop) take(at.x, at.z);
    for (const engine::Vector3& at : town.props) take(at.x, at.z);
    if (level) {
        for (const content::ObjectiveData& objective : level->objectives) {
            for (const engine::Vector3& at : objective.points) take(at.x, at.z);
        }
    }
    for (const PoseSample& pose : session.poses) take(pose.x, pose.z);
    const double half = town.groundSize / 2;
    west = std::max(west - kBorderMetres, -half);
    east = std::min(east + kBorderMetres, half);
    south = std::max(south - kBorderMetres, -half);
    north = std::min(north + kBorderMetres, half);
    return {{(west + east) / 2, (south + north) / 2}, std::max({east - west, north - south, 1.0})};
}

std::vector<PagePoint> projected(const Projection& map, const std::vector<WorldPoint>& track) {
    std::vector<PagePoint> points;
    points.reserve(track.size());
    for (const WorldPoint at : track) points.push_back(map(at));
    return points;
}

std::string seconds(double t) {
    return fmt::format("{:.1f} s", t);
}

// An object standing on the map, turned by its yaw (clockwise from north).
void turnedRect(SvgCanvas& svg, PagePoint centre, double width, double depth, double yaw,
                std::string_view cssClass) {
    svg.rect(centre.u - width / 2, centre.v - depth / 2, width, depth,
             fmt::format("class=\"{}\" transform=\"rotate({} {} {})\"", cssClass, pixels(yaw),
                         pixels(centre.u), pixels(centre.v)));
}

// Building colour from light (low) to dark (tall), so the skyline reads from above.
std::string blockShade(double height) {
    const double f = std::clamp((height - 8.0) / 20.0, 0.0, 1.0);
    const auto mix = [f](int low, int tall) { return static_cast<int>(low + (tall - low) * f); };
    return fmt::format("#{:02x}{:02x}{:02x}", mix(222, 150), mix(210, 134), mix(190, 112));
}

void drawGround(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    const double half = town.groundSize / 2;
    const PagePoint corner = map(WorldPoint{-half, half});
    svg.rect(0, 0, kMapPixels, kMapPixels, "class=\"off-ground\"");
    svg.rect(corner.u, corner.v, map.length(town.groundSize), map.length(town.groundSize),
             "class=\"ground\"");
}

void drawRoads(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    if (town.trafficLoop.size() > 1) {
        std::vector<PagePoint> ring;
        for (const engine::Vector3& at : town.trafficLoop) ring.push_back(map(at));
        svg.open("g", "class=\"ring\"");
        svg.title("the traffic ring road");
        svg.polygon(ring,
                    fmt::format("class=\"ring-road\" stroke-width=\"{}\"", pixels(map.length(10))));
        svg.close();
    }
    svg.open("g", "class=\"streets\"");
    for (const Street& street : townStreets(town)) {
        const PagePoint a = map(street.from);
        const PagePoint b = map(street.to);
        const double half = map.length(street.width) / 2;
        const bool northSouth = a.u == b.u;
        svg.rect(std::min(a.u, b.u) - (northSouth ? half : 0),
                 std::min(a.v, b.v) - (northSouth ? 0 : half),
                 std::fabs(b.u - a.u) + (northSouth ? 2 * half : 0),
                 std::fabs(b.v - a.v) + (northSouth ? 0 : 2 * half), "class=\"street\"");
        svg.line(a, b, "class=\"street-centre\"");
    }
    svg.close();
}

void drawLake(SvgCanvas& svg, const Projection& map, const content::BlockData& lake) {
    const PagePoint centre = map(lake.centre);
    svg.open("g", "class=\"lake\"");
    svg.title("the lake: driving in fails the level");
    svg.rect(centre.u - map.length(lake.width) / 2, centre.v - map.length(lake.depth) / 2,
             map.length(lake.width), map.length(lake.depth), "class=\"water\"");
    svg.text({centre.u, centre.v + 4}, "lake", "class=\"place-label\"");
    svg.close();
}

void drawBlocks(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    svg.open("g", "class=\"blocks\"");
    for (const content::BlockData& block : town.buildings) {
        const PagePoint centre = map(block.centre);
        svg.open("g", "class=\"block\"");
        svg.title(fmt::format("block, {:.0f} m high", block.height));
        svg.rect(centre.u - map.length(block.width) / 2, centre.v - map.length(block.depth) / 2,
                 map.length(block.width), map.length(block.depth),
                 fmt::format("fill=\"{}\"", blockShade(block.height)));
        svg.close();
    }
    svg.close();
}

void drawDoorsAndProps(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    svg.open("g", "class=\"doors\"");
    for (const content::Pose& door : town.doors) {
        turnedRect(svg, map(door.position), map.length(4), map.length(2), door.yaw, "door");
    }
    svg.close();
    svg.open("g", "class=\"props\"");
    for (const engine::Vector3& prop : town.props) svg.circle(map(prop), 2.6, "class=\"prop\"");
    svg.close();
}

void drawCoins(SvgCanvas& svg, const Projection& map, const content::TownData& town,
               const SessionRecord& session) {
    svg.open("g", "class=\"coins\"");
    for (const content::CoinRowData& row : town.coins) {
        for (int i = 0; i < row.count; ++i) {
            const float f = row.count == 1 ? 0.0f : static_cast<float>(i) / (row.count - 1);
            svg.circle(map(row.from + (row.to - row.from) * f), 3.0, "class=\"coin\"");
        }
    }
    for (const CoinPickup& pickup : session.pickups) {
        svg.open("g", "class=\"pickup\"");
        svg.title(fmt::format("{} taken at {}", pickup.coin, seconds(pickup.t)));
        svg.circle(map(WorldPoint{pickup.x, pickup.z}), 5.5, "class=\"pickup-ring\"");
        svg.close();
    }
    svg.close();
}

// A zone or gate of the level as the map marks it.
struct ObjectiveMark {
    PagePoint at;
    double radius = 0;  // pixels
    std::string kind;   // "zone reach", "zone park", "gate", "gate passed"
    std::string label;  // its number, "P" added for a park
    std::string tooltip;
};

std::string doneText(const std::vector<Moment>& moments, int number, const char* verb) {
    const auto found = std::find_if(moments.begin(), moments.end(),
                                    [&](const Moment& m) { return m.number == number; });
    return found == moments.end() ? fmt::format("not {}", verb)
                                  : fmt::format("{} at {}", verb, seconds(found->t));
}

std::vector<ObjectiveMark> objectiveMarks(const Projection& map, const content::LevelData& level,
                                          const SessionRecord& session) {
    std::vector<ObjectiveMark> marks;
    int number = 0;
    for (const content::ObjectiveData& objective : level.objectives) {
        ++number;
        const double radius = std::max(6.0, map.length(objective.radius));
        if (objective.kind != content::ObjectiveKind::Checkpoints) {
            const bool park = objective.kind == content::ObjectiveKind::Park;
            marks.push_back({map(objective.points.front()), radius,
                             park ? "zone park" : "zone reach",
                             fmt::format("{}{}", number, park ? "P" : ""),
                             fmt::format("objective {}: {} within {:.0f} m ({})", number,
                                         park ? "park and get out" : "reach", objective.radius,
                                         doneText(session.objectivesDone, number, "done"))});
            continue;
        }
        int gate = 0;
        for (const engine::Vector3& at : objective.points) {
            ++gate;
            const std::string passed = doneText(session.checkpointPasses, gate, "passed");
            marks.push_back({map(at), radius, passed.starts_with("not") ? "gate" : "gate passed",
                             std::to_string(gate),
                             fmt::format("objective {}, checkpoint {}: {}", number, gate, passed)});
        }
    }
    return marks;
}

void drawObjectives(SvgCanvas& svg, const Projection& map, const content::LevelData& level,
                    const std::vector<ObjectiveMark>& marks) {
    svg.open("g", "class=\"objectives\"");
    for (const content::ObjectiveData& objective : level.objectives) {
        if (objective.kind != content::ObjectiveKind::Checkpoints) continue;
        std::vector<PagePoint> route;
        for (const engine::Vector3& gate : objective.points) route.push_back(map(gate));
        svg.polyline(route, "class=\"gate-route\"");
    }
    for (const ObjectiveMark& mark : marks) {
        svg.open("g", fmt::format("class=\"{}\"", mark.kind));
        svg.title(mark.tooltip);
        svg.circle(mark.at, mark.radius, "class=\"objective-area\"");
        svg.close();
    }
    svg.close();
}

// Numbers above the path, at the upper left of their circles.
void drawObjectiveLabels(SvgCanvas& svg, const std::vector<ObjectiveMark>& marks) {
    svg.open("g", "class=\"objective-labels\"");
    for (const ObjectiveMark& mark : marks) {
        const double offset = mark.radius * 0.75 + 3;
        svg.text({mark.at.u - offset, mark.at.v - offset}, mark.label,
                 fmt::format("class=\"objective-label {}\"", mark.kind));
    }
    svg.close();
}

void drawStart(SvgCanvas& svg, const Projection& map, const content::Pose& car,
               const content::Pose& walker) {
    svg.open("g", "class=\"start\"");
    svg.title("start: the car and the walking character");
    turnedRect(svg, map(car.position), map.length(2.2), map.length(4.4), car.yaw, "start-car");
    svg.circle(map(walker.position), 3.2, "class=\"start-walker\"");
    svg.close();
}

// Runs of samples in one mode, split where the player jumps (a restart).
std::vector<std::vector<const PoseSample*>> modeRuns(const std::vector<PoseSample>& poses) {
    std::vector<std::vector<const PoseSample*>> runs;
    for (const PoseSample& pose : poses) {
        const PoseSample* last = runs.empty() ? nullptr : runs.back().back();
        const bool jump = last && std::hypot(pose.x - last->x, pose.z - last->z) > kJumpMetres;
        if (!last || last->driving != pose.driving || jump) runs.emplace_back();
        runs.back().push_back(&pose);
    }
    return runs;
}

// Each run once as a dark casing with one point per sample, then stretches of
// one speed colour over it.
void drawPath(SvgCanvas& svg, const Projection& map, const SessionRecord& session) {
    svg.open("g", "class=\"path\"");
    for (const auto& run : modeRuns(session.poses)) {
        const char* mode = run.front()->driving ? "driving" : "walking";
        std::vector<PagePoint> points;
        for (const PoseSample* pose : run) points.push_back(map(WorldPoint{pose->x, pose->z}));
        svg.polyline(points, fmt::format("class=\"track {}\"", mode));
        std::size_t from = 0;
        while (from + 1 < run.size()) {
            const int band = speedBand((run[from]->speed + run[from + 1]->speed) / 2);
            std::size_t to = from + 1;
            while (to + 1 < run.size() &&
                   speedBand((run[to]->speed + run[to + 1]->speed) / 2) == band) {
                ++to;
            }
            svg.polyline({points.begin() + static_cast<std::ptrdiff_t>(from),
                          points.begin() + static_cast<std::ptrdiff_t>(to) + 1},
                         fmt::format("class=\"speed {}\" stroke=\"{}\"", mode, bandColour(band)));
            from = to;
        }
    }
    svg.close();
}

std::string driftText(const Drift& drift) {
    if (drift.crashed) return "crashed";
    if (!drift.end) return "drifting";
    return fmt::format("+{}", drift.points);
}

void drawDriftStretches(SvgCanvas& svg, const Projection& map, const SessionRecord& session) {
    svg.open("g", "class=\"drifts\"");
    for (const Drift& drift : session.drifts) {
        const double end = drift.end.value_or(session.endTime);
        const std::vector<WorldPoint> track = trackBetween(session.poses, drift.start, end);
        svg.open("g", fmt::format("class=\"drift\" data-start=\"{:.3f}\" data-points=\"{}\"",
                                  drift.start, drift.points));
        svg.title(fmt::format("drift {} to {}: {}", seconds(drift.start), seconds(end),
                              drift.crashed ? "crashed, points lost"
                              : drift.end   ? fmt::format("{} points banked", drift.points)
                                            : "still drifting when the timeline stops"));
        if (!track.empty()) svg.polyline(projected(map, track), "class=\"drift-halo\"");
        svg.close();
    }
    svg.close();
}

// Where a badge's label sits, so labels of one place do not cover each other.
enum class LabelSide { UpRight, DownRight, UpLeft };

// A small labelled badge on the map with a tooltip.
void badge(SvgCanvas& svg, PagePoint at, std::string_view cssClass, std::string_view label,
           std::string_view tooltip, LabelSide side) {
    svg.open("g", fmt::format("class=\"badge {}\"", cssClass));
    svg.title(tooltip);
    svg.circle(at, 3.0, "class=\"badge-dot\"");
    switch (side) {
        case LabelSide::UpRight:
            svg.text({at.u + 6, at.v - 6}, label, "class=\"badge-label\"");
            break;
        case LabelSide::DownRight:
            svg.text({at.u + 6, at.v + 14}, label, "class=\"badge-label\"");
            break;
        case LabelSide::UpLeft:
            svg.text({at.u - 6, at.v - 6}, label, "class=\"badge-label\" text-anchor=\"end\"");
            break;
    }
    svg.close();
}

void drawMoments(SvgCanvas& svg, const Projection& map, const SessionRecord& session) {
    svg.open("g", "class=\"moments\"");
    for (const Drift& drift : session.drifts) {
        const auto at = whereAt(session.poses, drift.end.value_or(session.endTime));
        if (!at) continue;
        badge(svg, map(*at), drift.crashed ? "drift-mark crash" : "drift-mark", driftText(drift),
              fmt::format("drift from {}", seconds(drift.start)), LabelSide::UpRight);
    }
    for (const ModeSwitch& change : modeSwitches(session.poses)) {
        badge(svg, map(change.at), change.gotIn ? "get-in" : "get-out", change.gotIn ? "in" : "out",
              fmt::format("{} at {}", change.gotIn ? "got in" : "got out", seconds(change.t)),
              change.gotIn ? LabelSide::DownRight : LabelSide::UpLeft);
    }
    for (const Moment& pass : session.checkpointPasses) {
        if (const auto at = whereAt(session.poses, pass.t)) {
            svg.circle(map(*at), 2.2, "class=\"pass-dot\"");
        }
    }
    const auto end = [&](double t, const char* cssClass, const char* label) {
        if (const auto at = whereAt(session.poses, t)) {
            svg.open("g", fmt::format("class=\"outcome {}\"", cssClass));
            svg.title(fmt::format("{} at {}", label, seconds(t)));
            const PagePoint p = map(*at);
            svg.circle(p, 9, "class=\"outcome-ring\"");
            svg.text({p.u + 12, p.v + 5}, label, "class=\"outcome-label\"");
            svg.close();
        }
    };
    if (session.completedAt) end(*session.completedAt, "complete", "complete");
    if (session.failedAt) end(*session.failedAt, "failed", "failed");
    if (!session.completedAt && !session.failedAt && !session.poses.empty()) {
        end(session.poses.back().t, "stopped", session.summary ? "stopped" : "timeline ends");
    }
    svg.close();
}

void drawScaleAndNorth(SvgCanvas& svg, const Projection& map) {
    const double bar = map.length(100);
    const PagePoint left{16, kMapPixels - 16};
    svg.open("g", "class=\"scale-bar\"");
    svg.rect(left.u, left.v - 4, bar / 2, 5, "class=\"scale-dark\"");
    svg.rect(left.u + bar / 2, left.v - 4, bar / 2, 5, "class=\"scale-light\"");
    svg.text({left.u, left.v - 9}, "0", "class=\"scale-label\"");
    svg.text({left.u + bar / 2, left.v - 9}, "50", "class=\"scale-label\"");
    svg.text({left.u + bar, left.v - 9}, "100 m", "class=\"scale-label\"");
    svg.close();

    const PagePoint tip{kMapPixels - 30, 14};
    svg.open("g", "class=\"north\"");
    svg.title("north: +z in the game's coordinates; east is +x");
    svg.polygon({tip, {tip.u + 9, tip.v + 26}, {tip.u, tip.v + 20}, {tip.u - 9, tip.v + 26}},
                "class=\"north-arrow\"");
    svg.text({tip.u, tip.v + 42}, "N", "class=\"north-label\"");
    svg.close();
}

}  // namespace

std::string drawTownMap(const content::TownData& town, const content::LevelData* level,
                        const SessionRecord& session) {
    const Projection map(mapArea(town, level, session));
    SvgCanvas svg(kMapPixels, kMapPixels, "town-map", "top-down map of the town and the run");
    drawGround(svg, map, town);
    drawRoads(svg, map, town);
    drawLake(svg, map, town.lake);
    drawBlocks(svg, map, town);
    drawDoorsAndProps(svg, map, town);
    drawCoins(svg, map, town, session);
    const std::vector<ObjectiveMark> marks =
        level ? objectiveMarks(map, *level, session) : std::vector<ObjectiveMark>{};
    if (level) {
        drawObjectives(svg, map, *level, marks);
        drawStart(svg, map, level->car, level->character);
    } else {
        drawStart(svg, map, town.freeCar, town.freeCharacter);
    }
    drawDriftStretches(svg, map, session);
    drawPath(svg, map, session);
    drawObjectiveLabels(svg, marks);
    drawMoments(svg, map, session);
    drawScaleAndNorth(svg, map);
    return svg.finish();
}

}  // namespace report
