/*
 * Works out street centre lines from the blocks' footprints. Each axis is handled on its own:
 * extents are merged into spans, and the gaps between spans become lanes. The lanes of one axis
 * then run to the outer edges of the other's, so both axes need lanes before a street can be made.
 */
#include "app/report/town_streets.h"

#include <algorithm>

namespace report {
namespace {

struct Span {
    double low = 0;
    double high = 0;
};

// The blocks' extents along one axis, overlapping ones merged, low to high.
std::vector<Span> mergedSpans(std::vector<Span> spans) {
    // With the spans in order of their low edge, the next one can only overlap the last merged
    // one, so a single pass is enough.
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.low < b.low; });
    std::vector<Span> merged;
    for (const Span span : spans) {
        // Touching spans merge as well, so no lane of zero width arises: 0 to 10, 4 to 12 and 12
        // to 15 become 0 to 15. The max below keeps a long span from being cut short by one inside
        // it.
        if (!merged.empty() && span.low <= merged.back().high) {
            merged.back().high = std::max(merged.back().high, span.high);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

struct Lane {
    double centre = 0;
    double width = 0;
};

// The gaps between the spans, and one as wide as the narrowest outside each end.
std::vector<Lane> lanesAround(const std::vector<Span>& spans) {
    std::vector<Lane> lanes;
    double narrowest = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const double width = spans[i].low - spans[i - 1].high;
        lanes.push_back({(spans[i].low + spans[i - 1].high) / 2, width});
        // The first gap sets the minimum; compared with the initial 0 it would stay 0.
        narrowest = i == 1 ? width : std::min(narrowest, width);
    }
    if (lanes.empty()) return lanes;
    // Spans 0 to 10, 16 to 26 and 30 to 40 leave lanes 6 and 4 wide, centred on 13 and 28. The
    // outer lanes are then 4 wide, centred on -2 and 42.
    lanes.insert(lanes.begin(), {spans.front().low - narrowest / 2, narrowest});
    lanes.push_back({spans.back().high + narrowest / 2, narrowest});
    return lanes;
}

}  // namespace

std::vector<Street> townStreets(const content::TownData& town) {
    std::vector<Span> columns;
    std::vector<Span> rows;
    for (const content::BlockData& block : town.buildings) {
        columns.push_back({block.centre.x - block.width / 2, block.centre.x + block.width / 2});
        rows.push_back({block.centre.z - block.depth / 2, block.centre.z + block.depth / 2});
    }
    const std::vector<Lane> northSouth = lanesAround(mergedSpans(columns));
    const std::vector<Lane> eastWest = lanesAround(mergedSpans(rows));
    if (northSouth.empty() || eastWest.empty()) return {};

    const auto outerEdge = [](const std::vector<Lane>& lanes, bool high) {
        const Lane& lane = high ? lanes.back() : lanes.front();
        return high ? lane.centre + lane.width / 2 : lane.centre - lane.width / 2;
    };
    const double south = outerEdge(eastWest, false);
    const double north = outerEdge(eastWest, true);
    const double west = outerEdge(northSouth, false);
    const double east = outerEdge(northSouth, true);
    std::vector<Street> streets;
    for (const Lane& lane : northSouth) {
        streets.push_back({{lane.centre, south}, {lane.centre, north}, lane.width});
    }
    for (const Lane& lane : eastWest) {
        streets.push_back({{west, lane.centre}, {east, lane.centre}, lane.width});
    }
    return streets;
}

}  // namespace report
