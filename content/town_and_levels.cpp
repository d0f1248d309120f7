/*
 * Turns the town and level JSON into plain data structures, checking each value against the limits
 * below as it is read. The four functions at the end parse a text or a file and pass the result to
 * readTown or readLevels, which call one small reader per kind of item. Rules that span several
 * items, the coin total and the place of a gate chain, are checked right after their list is read.
 * The town and the levels are read independently, so nothing here compares one with the other.
 */
#include "content/town_and_levels.h"

#include "content/data_reader.h"

namespace content {
namespace {

// Limits that keep a level set within what a phone holds and plays: every
// count bounds the objects built from it.
constexpr NumberRange kBlockSide{0.1, 10000.0};
constexpr NumberRange kGroundSize{10.0, 20000.0};
constexpr NumberRange kMass{50.0, 100000.0};   // kilograms
constexpr NumberRange kTorque{0.0, 100000.0};  // newton metres
constexpr NumberRange kRadius{0.5, 500.0};     // metres
constexpr IntRange kCoinsInARow{1, 500};
// Bounds the sum over all rows, which the row limits alone would let reach 500 rows of 500, or
// 250000 coins.
constexpr int kMostCoins = 5000;
constexpr IntRange kTrafficCars{0, 200};
constexpr IntRange kReward{0, 1000000};   // coins
constexpr IntRange kTimeLimit{1, 36000};  // seconds
constexpr ListSize kBuildings{0, 2000};
constexpr ListSize kRoads{0, 2000};
constexpr ListSize kDoors{0, 500};
constexpr ListSize kProps{0, 2000};
constexpr ListSize kCoinRows{0, 500};
// Three points are the fewest that enclose an area; two would only lead back and forth.
constexpr ListSize kTrafficLoop{3, 1000};
constexpr ListSize kVehicles{1, 50};
constexpr ListSize kLevels{1, 200};
constexpr ListSize kObjectives{1, 50};
constexpr ListSize kGates{1, 100};
constexpr NumberRange kMirrorSide{0.1, 100.0};  // metres
constexpr ListSize kShopWindows{0, 100};
constexpr ListSize kCharacters{1, 50};
constexpr ListSize kStatRows{1, 50};

Pose readPose(const DataReader& reader) {
    return {reader.point("at"), reader.number("yaw", kYawDegrees, 0.0f)};
}

BlockData readBlock(const DataReader& reader) {
    // Values in braces are evaluated from left to right, so members are read, and the first fault
    // found, in the order written. The order must also match the fields of BlockData, since they
    // are filled by position.
    return {reader.point("at"), reader.number("width", kBlockSide),
            reader.number("depth", kBlockSide), reader.number("height", kBlockSide, 1.0f)};
}

CoinRowData readCoinRow(const DataReader& reader) {
    return {reader.point("from"), reader.point("to"), reader.integer("count", kCoinsInARow)};
}

VehicleData readVehicle(const DataReader& reader) {
    // Mass and torque have fallback values, 1200 kg and 380 newton metres, while the name has
    // none.
    return {reader.text("name"), reader.number("mass", kMass, 1200.0f),
            reader.number("torque", kTorque, 380.0f)};
}

engine::Vector3 readPoint(const DataReader& reader) {
    return reader.asPoint();
}

MirrorData readMirror(const DataReader& reader) {
    return {readPose(reader), reader.number("width", kMirrorSide),
            reader.number("height", kMirrorSide)};
}

CharacterData readCharacter(const DataReader& reader) {
    return {reader.text("name"), readPose(reader)};
}

StatRow readStatRow(const DataReader& reader) {
    return {reader.integer("hp", kPercentage), reader.integer("def", kPercentage),
            reader.integer("max", kPercentage), reader.integer("atc", kPercentage),
            reader.integer("elmast", kPercentage)};
}

// Runs after the list is read, when each count is already within 1 to 500, so the sum cannot
// overflow an int. Ten rows of 500 give 5000 and pass; one more coin fails.
void checkCoinTotal(const DataReader& town, const std::vector<CoinRowData>& rows) {
    int total = 0;
    for (const CoinRowData& row : rows) total += row.count;
    if (total > kMostCoins) {
        town.member("coins").fail("holds " + std::to_string(total) + " coins; at most " +
                                  std::to_string(kMostCoins) + " fit");
    }
}

TownData readTown(const DataReader& town) {
    TownData data;
    data.groundSize = town.number("groundSize", kGroundSize);
    data.buildings = town.list<BlockData>("buildings", kBuildings, readBlock);
    data.roads = town.list<BlockData>("roads", kRoads, readBlock);
    data.lake = readBlock(town.member("lake"));
    data.doors = town.list<Pose>("doors", kDoors, readPose);
    data.props = town.list<engine::Vector3>("props", kProps, readPoint);
    data.coins = town.list<CoinRowData>("coins", kCoinRows, readCoinRow);
    checkCoinTotal(town, data.coins);
    data.trafficLoop = town.list<engine::Vector3>("trafficLoop", kTrafficLoop, readPoint);
    data.trafficCars = town.integer("trafficCars", kTrafficCars);
    data.vehicles = town.list<VehicleData>("vehicles", kVehicles, readVehicle);
    data.freeCar = readPose(town.member("freeCar"));
    data.freeCharacter = readPose(town.member("freeCharacter"));
    data.shopWindows = town.list<MirrorData>("shopWindows", kShopWindows, readMirror);
    data.characters = town.list<CharacterData>("characters", kCharacters, readCharacter);
    data.characterStats = town.list<StatRow>("characterStats", kStatRows, readStatRow);
    return data;
}

ObjectiveKind readKind(const DataReader& objective) {
    const std::string kind = objective.text("kind");
    if (kind == "reach") return ObjectiveKind::Reach;
    if (kind == "park") return ObjectiveKind::Park;
    if (kind == "checkpoints") return ObjectiveKind::Checkpoints;
    // The match is exact, including case. No return follows, so this function relies on fail not
    // coming back; it reports at the "kind" member to point at the faulty value.
    objective.member("kind").fail("expected \"reach\", \"park\" or \"checkpoints\", not \"" + kind +
                                  "\"");
}

ObjectiveData readObjective(const DataReader& objective) {
    ObjectiveData data;
    data.kind = readKind(objective);
    // The fallback is the radius ObjectiveData starts with, so the default is kept in that type
    // alone.
    data.radius = objective.number("radius", kRadius, data.radius);
    // Checkpoints take 1 to 100 points from "gates", while reach and park take exactly one from
    // "at". Either way points is never empty, and later code can treat the kinds alike.
    if (data.kind == ObjectiveKind::Checkpoints) {
        data.points = objective.list<engine::Vector3>("gates", kGates, readPoint);
    } else {
        data.points = {objective.point("at")};
    }
    return data;
}

// The gate chain completes the level itself, so nothing may follow it.
void checkChainIsLast(const DataReader& level, const std::vector<ObjectiveData>& objectives) {
    // Visits every objective but the last: with three, indices 0 and 1. Writing i + 1 < size
    // instead of i < size - 1 keeps an empty list from wrapping the unsigned size. It also means a
    // level can hold at most one gate chain, as a second would put the first before the end.
    for (std::size_t i = 0; i + 1 < objectives.size(); ++i) {
        if (objectives[i].kind == ObjectiveKind::Checkpoints) {
            level.member("objectives").fail("a \"checkpoints\" objective must come last");
        }
    }
}

LevelData readLevel(const DataReader& level) {
    LevelData data;
    data.statement = level.text("statement");
    data.reward = level.integer("reward", kReward);
    data.timeLimit = level.integer("timeLimit", kTimeLimit);
    data.car = readPose(level.member("car"));
    data.character = readPose(level.member("character"));
    data.objectives = level.list<ObjectiveData>("objectives", kObjectives, readObjective);
    // Needs the whole list, as a single objective's reader cannot know whether another follows.
    checkChainIsLast(level, data.objectives);
    return data;
}

std::vector<LevelData> readLevels(const std::filesystem::path& file, const nlohmann::json& levels) {
    // The list sits under a "levels" member of the top object, and must hold 1 to 200 entries.
    return DataReader(file, levels, "").list<LevelData>("levels", kLevels, readLevel);
}

}  // namespace

// The content comes from the text; the path is handed on to the parser and the reader with it.
// From there on the checks are the same as for readTownFile, so both accept the same data.
TownData townFromText(const std::filesystem::path& file, std::string_view text) {
    return readTown(DataReader(file, DataReader::parseText(file, text), ""));
}

std::vector<LevelData> levelsFromText(const std::filesystem::path& file, std::string_view text) {
    return readLevels(file, DataReader::parseText(file, text));
}

TownData readTownFile(const std::filesystem::path& file) {
    return readTown(DataReader(file, DataReader::parseFile(file), ""));
}

std::vector<LevelData> readLevelsFile(const std::filesystem::path& file) {
    return readLevels(file, DataReader::parseFile(file));
}

}  // namespace content
