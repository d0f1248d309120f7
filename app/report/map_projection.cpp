/*
 * Finds the square of ground to show and turns lists of world points into page points. mapArea()
 * grows a box over the town, the level's objectives and the recorded poses; a Projection made from
 * its result scales that square to the page.
 */
#include "app/report/map_projection.h"

#include <algorithm>

namespace report {
namespace {

// Ground shown around everything the map draws.
constexpr double kBorderMetres = 25.0;

}  // namespace

std::vector<PagePoint> Projection::operator()(const std::vector<WorldPoint>& track) const {
    std::vector<PagePoint> points;
    points.reserve(track.size());
    for (const WorldPoint at : track) points.push_back((*this)(at));
    return points;
}

MapArea mapArea(const content::TownData& town, const content::LevelData* level,
                const SessionRecord& session) {
    // Starting from the lake gives real bounds even with no buildings, poses or level.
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
    // The border stops at the edge of the ground: with a groundSize of 600, a west of -290 would
    // become -315 and is held at -300.
    west = std::max(west - kBorderMetres, -half);
    east = std::min(east + kBorderMetres, half);
    south = std::max(south - kBorderMetres, -half);
    north = std::min(north + kBorderMetres, half);
    // The longer side makes the square, so a box of 300 by 200 gives a side of 300. The minimum of
    // 1 keeps Projection from dividing by zero.
    return {{(west + east) / 2, (south + north) / 2}, std::max({east - west, north - south, 1.0})};
}

}  // namespace report
