#pragma once

#include <string>
#include <vector>

#include "content/mediation_data.h"
#include "content/menu_content.h"
#include "platform/math/vector3.h"

namespace content {

// A place and heading on the map; yaw in degrees, 0 faces +z.
struct Pose {
    engine::Vector3 position{};
    float yaw = 0.0f;
};

// What a level asks of the player, one objective object each.
enum class ObjectiveKind {
    // Be at the place, on foot or driving.
    Reach,
    // Stop the vehicle at the place and get out.
    Park,
    // Drive through the gates in order; always the level's last objective.
    Checkpoints,
};

struct ObjectiveData {
    ObjectiveKind kind = ObjectiveKind::Reach;
    // Reach and Park: one point; Checkpoints: the gates in order.
    std::vector<engine::Vector3> points;
    float radius = 6.0f;
};

struct LevelData {
    std::string statement;
    int reward = 0;
    int timeLimit = 0;  // seconds
    Pose car;
    Pose character;
    std::vector<ObjectiveData> objectives;
};

// A garage vehicle as it drives; the menu's garage sells it (menu_content.h).
struct VehicleData {
    std::string name;
    float mass = 1200.0f;
    float torque = 380.0f;
};

// A static block of the town: centre on the ground, footprint and height.
struct BlockData {
    engine::Vector3 centre{};
    float width = 10.0f;
    float depth = 10.0f;
    float height = 10.0f;
};

// Coins laid evenly along a straight stretch of road, both ends included.
struct CoinRowData {
    engine::Vector3 from{};
    engine::Vector3 to{};
    int count = 0;
};

// A flat mirror standing on the ground: where it stands and the way it faces
// (yaw), and its size in metres.
struct MirrorData {
    Pose facing;
    float width = 4.0f;
    float height = 3.0f;
};

// A walking character the player can switch to in play: its name on the panel
// and where it waits until picked (the first is the one the session places).
struct CharacterData {
    std::string name;
    Pose waiting;
};

// One row of the character panel's five stat values.
struct StatRow {
    int hp = 0;
    int def = 0;
    int max = 0;
    int atc = 0;
    int elmast = 0;
};

struct TownData {
    float groundSize = 600.0f;
    std::vector<BlockData> buildings;
    // Flat strips of road laid on the ground (their height is not used).
    std::vector<BlockData> roads;
    BlockData lake;
    std::vector<Pose> doors;
    std::vector<engine::Vector3> props;
    std::vector<CoinRowData> coins;
    std::vector<engine::Vector3> trafficLoop;
    int trafficCars = 0;
    std::vector<VehicleData> vehicles;
    Pose freeCar;
    Pose freeCharacter;
    std::vector<MirrorData> shopWindows;
    // The first is the player's own character; none: it alone, without a name.
    std::vector<CharacterData> characters;
    std::vector<StatRow> characterStats;
};

struct GameContent {
    TownData town;
    std::vector<LevelData> levels;  // list 0, level N at entry N - 1
    MenuData menu;
    MediationData mediation;
};

}  // namespace content
