#pragma once

#include <string>

#include "content/game_content.h"

namespace testing_support {

// What a test's gameplay scene holds: the shipped builders make it from this
// small data, so a test scene is the real one with less in it.
struct SmallGameDef {
    int levels = 3;
    // Reach objectives per level, far from every start point.
    int objectives = 3;
    int vehicles = 2;
    // Seconds allowed for each level.
    int timeLimit = 600;
};

// Flat ground 600 m across with no blocks, doors, props, coins or traffic, the
// lake in a far corner. Level N: "Objective of level N", a reward of 500 x N,
// the car at x = 40 N - 290, z = 200 facing -z, the character 3 m beside it
// facing -x, the objectives 400 m south. Free mode starts the car at
// (200, 0, -150) facing +x, the character 2 m west of it. Tests keep their own
// pieces within 100 m of the origin, clear of all of these.
inline content::GameContent smallGame(const SmallGameDef& def = {}) {
    content::GameContent game;
    content::TownData& town = game.town;
    town.groundSize = 600.0f;
    town.lake = {.centre = {280, 0, 280}, .width = 10, .depth = 10, .height = 2};
    for (int i = 0; i < def.vehicles; ++i) {
        town.vehicles.push_back({.name = "Vehicle" + std::to_string(i)});
    }
    town.freeCar = {{200, 0, -150}, 90};
    town.freeCharacter = {{198, 0, -150}, 45};
    for (int n = 1; n <= def.levels; ++n) {
        const float x = 40.0f * static_cast<float>(n) - 290.0f;
        content::LevelData level{.statement = "Objective of level " + std::to_string(n),
                                 .reward = 500 * n,
                                 .timeLimit = def.timeLimit,
                                 .car = {{x, 0, 200}, 180},
                                 .character = {{x, 0, 203}, 270},
                                 .objectives = {}};
        for (int i = 0; i < def.objectives; ++i) {
            const float z = -200.0f - 20.0f * static_cast<float>(i);
            level.objectives.push_back(
                {.kind = content::ObjectiveKind::Reach, .points = {{x, 0, z}}, .radius = 6.0f});
        }
        game.levels.push_back(std::move(level));
    }
    return game;
}

}  // namespace testing_support
