/*
 * Draws one session over the town and returns the SVG text. drawTownMap builds one projection from
 * world to page and hands it to the layers in painting order: SVG puts later shapes over earlier
 * ones, so the ground comes first and the run goes over the town. Sizes in metres pass through
 * map.length() to become pixels, while dots, rings and text offsets are given directly in pixels.
 * Objective marks are worked out once and used twice, for the areas under the path and the labels
 * above it. Each svg.open() needs its svg.close() in the same function to keep the groups nested
 * properly.
 */
#include "app/report/town_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/report/map_projection.h"
#include "app/report/run_layers.h"
#include "app/report/run_track.h"
#include "app/report/svg_canvas.h"
#include "app/report/town_streets.h"

namespace report {
namespace {

// An object standing on the map, turned by its yaw (clockwise from north).
void turnedRect(SvgCanvas& svg, PagePoint centre, double width, double depth, double yaw,
                std::string_view cssClass) {
    // Places the rect upright round its centre, then lets SVG turn it about that same point. SVG's
    // positive angles run clockwise on the page, as yaw does with north up, so the sign stays.
    // Width and depth are already pixels.
    svg.rect(centre.u - width / 2, centre.v - depth / 2, width, depth,
             fmt::format("class=\"{}\" transform=\"rotate({} {} {})\"", cssClass, pixels(yaw),
                         pixels(centre.u), pixels(centre.v)));
}

// Building colour from light (low) to dark (tall), so the skyline reads from above.
std::string blockShade(double height) {
    // Heights up to 8 give 0 and heights from 28 give 1. At 18, f is 0.5 and the colour is 186,
    // 172, 151, or #baac97.
    const double f = std::clamp((height - 8.0) / 20.0, 0.0, 1.0);
    const auto mix = [f](int low, int tall) { return static_cast<int>(low + (tall - low) * f); };
    return fmt::format("#{:02x}{:02x}{:02x}", mix(222, 150), mix(210, 134), mix(190, 112));
}

void drawGround(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    const double half = town.groundSize / 2;
    // The ground is a square centred on the world's origin. Its north-west corner is the top left
    // on the page, the point an SVG rect is placed by.
    const PagePoint corner = map(WorldPoint{-half, half});
    svg.rect(0, 0, kMapPixels, kMapPixels, "class=\"off-ground\"");
    svg.rect(corner.u, corner.v, map.length(town.groundSize), map.length(town.groundSize),
             "class=\"ground\"");
}

void drawRoads(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    // Fewer than two points make no ring. The road's 10 m width is drawn as the outline's stroke.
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
        // Streets are taken to run along one axis and are widened only across it. From (100, 50)
        // to (100, 250) with half 6, the rect starts at (94, 50) and is 12 wide and 200 high. The
        // min and fabs calls let the ends come in either order. A slanted street would become a
        // box round its ends.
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
    // A text is placed by its baseline, so 4 pixels down brings the word nearer the middle.
    svg.text({centre.u, centre.v + 4}, "lake", "class=\"place-label\"");
    svg.close();
}

void drawBlocks(SvgCanvas& svg, const Projection& map, const content::TownData& town) {
    svg.open("g", "class=\"blocks\"");
    for (const content::BlockData& block : town.buildings) {
        const PagePoint centre = map(block.centre);
        // One group for each block, because a title serves as the tooltip of the group it stands
        // in.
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
            // Spreads the row evenly with a coin at both ends: five coins give 0, 0.25, 0.5, 0.75
            // and 1. A single coin sits at `from`, and the test avoids dividing by zero.
            const float f = row.count == 1 ? 0.0f : static_cast<float>(i) / (row.count - 1);
            svg.circle(map(row.from + (row.to - row.from) * f), 3.0, "class=\"coin\"");
        }
    }
    for (const CoinPickup& pickup : session.pickups) {
        svg.open("g", "class=\"pickup\"");
        svg.title(fmt::format("{} taken at {}", pickup.coin, gameSeconds(pickup.t)));
        // Uses the position recorded with the pickup; it is not matched to a coin of the town
        // data.
        svg.circle(map(WorldPoint{pickup.x, pickup.z}), 5.5, "class=\"pickup-ring\"");
        svg.close();
    }
    svg.close();
}

// A zone or gate of the level as the map marks it.
struct ObjectiveMark {
    // Already projected, so the labels can be drawn later without the map.
    PagePoint at;
    double radius = 0;  // pixels
    std::string kind;   // "zone reach", "zone park", "gate", "gate passed"
    std::string label;  // its number, "P" added for a park
    std::string tooltip;
};

// Gives "done at" with the time of the first moment of that number, or "not done". objectiveMarks
// tells a passed gate by the missing "not" at the front, so a change of wording here also changes
// how gates are drawn.
std::string doneText(const std::vector<Moment>& moments, int number, const char* verb) {
    const auto found = std::find_if(moments.begin(), moments.end(),
                                    [&](const Moment& m) { return m.number == number; });
    return found == moments.end() ? fmt::format("not {}", verb)
                                  : fmt::format("{} at {}", verb, gameSeconds(found->t));
}

std::vector<ObjectiveMark> objectiveMarks(const Projection& map, const content::LevelData& level,
                                          const SessionRecord& session) {
    std::vector<ObjectiveMark> marks;
    int number = 0;
    for (const content::ObjectiveData& objective : level.objectives) {
        // Counted from 1 to match the numbers in objectivesDone. A checkpoint objective uses up a
        // number too, though its gates are labelled with their own.
        ++number;
        // A small area stays visible: a radius that comes to 2 pixels is drawn with 6. The tooltip
        // still gives the true metres.
        const double radius = std::max(6.0, map.length(objective.radius));
        if (objective.kind != content::ObjectiveKind::Checkpoints) {
            const bool park = objective.kind == content::ObjectiveKind::Park;
            // Needs at least one point, since front() of an empty list is undefined; further
            // points are ignored here.
            marks.push_back({map(objective.points.front()), radius,
                             park ? "zone park" : "zone reach",
                             fmt::format("obj {}{}", number, park ? " park" : ""),
                             fmt::format("objective {}: {} within {:.0f} m ({})", number,
                                         park ? "park and get out" : "reach", objective.radius,
                                         doneText(session.objectivesDone, number, "done"))});
            continue;
        }
        // Starts again for each objective, as the reader counts passes from 1 in each chain.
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
    // The routes go first, so the gate circles lie over the lines that join them.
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
        // With a radius of 20 the label goes 18 pixels left and up. On the diagonal the circle's
        // edge is about 0.71 of the radius away on each axis, here 14, so the anchor falls just
        // outside it.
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
    // 2.2 m across and 4.4 m along, so at yaw 0 the long side points north. The walker is a plain
    // dot, and its yaw is not drawn.
    turnedRect(svg, map(car.position), map.length(2.2), map.length(4.4), car.yaw, "start-car");
    svg.circle(map(walker.position), 3.2, "class=\"start-walker\"");
    svg.close();
}

void drawScaleAndNorth(SvgCanvas& svg, const Projection& map) {
    // The length of 100 m in pixels, so the bar follows the map's scale. At 2 pixels a metre it is
    // 200 long, and the "50" stands 100 pixels from the "0".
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
    // The corners are offsets from the tip, so moving the tip moves the whole arrow. The third, 20
    // down against 26 for its neighbours, cuts the notch in the base.
    svg.polygon({tip, {tip.u + 9, tip.v + 26}, {tip.u, tip.v + 20}, {tip.u - 9, tip.v + 26}},
                "class=\"north-arrow\"");
    svg.text({tip.u, tip.v + 42}, "N", "class=\"north-label\"");
    svg.close();
}

}  // namespace

std::string drawTownMap(const content::TownData& town, const content::LevelData* level,
                        const SessionRecord& session) {
    // Shared by the layers; one with a projection of its own would not line up with the rest.
    const Projection map(mapArea(town, level, session));
    SvgCanvas svg(kMapPixels, kMapPixels, "town-map", "top-down map of the town and the run");
    drawGround(svg, map, town);
    drawRoads(svg, map, town);
    drawLake(svg, map, town.lake);
    drawBlocks(svg, map, town);
    drawDoorsAndProps(svg, map, town);
    drawCoins(svg, map, town, session);
    // Empty in free mode, where drawObjectiveLabels then writes a group with nothing in it.
    const std::vector<ObjectiveMark> marks =
        level ? objectiveMarks(map, *level, session) : std::vector<ObjectiveMark>{};
    if (level) {
        drawObjectives(svg, map, *level, marks);
        drawStart(svg, map, level->car, level->character);
    } else {
        drawStart(svg, map, town.freeCar, town.freeCharacter);
    }
    // Order matters from here: the path goes over the drift stretches, the labels over the path so
    // that it cannot hide the numbers, and the scale and north arrow over everything.
    drawDriftStretches(svg, map, session);
    drawPath(svg, map, session);
    drawObjectiveLabels(svg, marks);
    drawMoments(svg, map, session);
    drawScaleAndNorth(svg, map);
    return svg.finish();
}

}  // namespace report
