#include "content/content_loader.h"

#include <cstdlib>
#include <system_error>

#include "content/data_reader.h"
#include "content/mediation_data.h"
#include "content/menu_loader.h"

#ifndef DRIVE_DATA_FROM_PROGRAM
#define DRIVE_DATA_FROM_PROGRAM "../share/drive-game"
#endif

namespace content {
namespace {

std::string describe(const std::filesystem::path& file, const std::string& field,
                     const std::string& problem) {
    std::string text = file.string();
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + problem;
}

Pose readPose(const DataReader& reader) {
    return {reader.point("at"), reader.number("yaw", 0.0f)};
}

BlockData readBlock(const DataReader& reader) {
    return {reader.point("at"), reader.number("width"), reader.number("depth"),
            reader.number("height", 1.0f)};
}

CoinRowData readCoinRow(const DataReader& reader) {
    const int count = reader.integer("count");
    if (count < 1) reader.member("count").fail("expected at least 1");
    return {reader.point("from"), reader.point("to"), count};
}

VehicleData readVehicle(const DataReader& reader) {
    return {reader.text("name"), reader.number("mass", 1200.0f), reader.number("torque", 380.0f)};
}

engine::Vector3 readPoint(const DataReader& reader) {
    return reader.asPoint();
}

MirrorData readMirror(const DataReader& reader) {
    MirrorData mirror{readPose(reader), reader.number("width"), reader.number("height")};
    if (mirror.width <= 0 || mirror.height <= 0)
        reader.fail("expected a positive width and height");
    return mirror;
}

CharacterData readCharacter(const DataReader& reader) {
    return {reader.text("name"), readPose(reader)};
}

StatRow readStatRow(const DataReader& reader) {
    return {reader.integer("hp"), reader.integer("def"), reader.integer("max"),
            reader.integer("atc"), reader.integer("elmast")};
}

TownData readTown(const DataReader& town) {
    TownData data;
    data.groundSize = town.number("groundSize");
    data.buildings = town.list<BlockData>("buildings", 0, readBlock);
    data.roads = town.list<BlockData>("roads", 0, readBlock);
    data.lake = readBlock(town.member("lake"));
    data.doors = town.list<Pose>("doors", 0, readPose);
    data.props = town.list<engine::Vector3>("props", 0, readPoint);
    data.coins = town.list<CoinRowData>("coins", 0, readCoinRow);
    data.trafficLoop = town.list<engine::Vector3>("trafficLoop", 3, readPoint);
    data.trafficCars = town.integer("trafficCars");
    data.vehicles = town.list<VehicleData>("vehicles", 1, readVehicle);
    data.freeCar = readPose(town.member("freeCar"));
    data.freeCharacter = readPose(town.member("freeCharacter"));
    data.shopWindows = town.list<MirrorData>("shopWindows", 0, readMirror);
    data.characters = town.list<CharacterData>("characters", 1, readCharacter);
    data.characterStats = town.list<StatRow>("characterStats", 1, readStatRow);
    return data;
}

ObjectiveKind readKind(const DataReader& objective) {
    const std::string kind = objective.text("kind");
    if (kind == "reach") return ObjectiveKind::Reach;
    if (kind == "park") return ObjectiveKind::Park;
    if (kind == "checkpoints") return ObjectiveKind::Checkpoints;
    objective.member("kind").fail("expected \"reach\", \"park\" or \"checkpoints\", not \"" + kind +
                                  "\"");
}

ObjectiveData readObjective(const DataReader& objective) {
    ObjectiveData data;
    data.kind = readKind(objective);
    data.radius = objective.number("radius", data.radius);
    if (data.kind == ObjectiveKind::Checkpoints) {
        data.points = objective.list<engine::Vector3>("gates", 1, readPoint);
    } else {
        data.points = {objective.point("at")};
    }
    return data;
}

// The gate chain completes the level itself, so nothing may follow it.
void checkChainIsLast(const DataReader& level, const std::vector<ObjectiveData>& objectives) {
    for (std::size_t i = 0; i + 1 < objectives.size(); ++i) {
        if (objectives[i].kind == ObjectiveKind::Checkpoints) {
            level.member("objectives").fail("a \"checkpoints\" objective must come last");
        }
    }
}

LevelData readLevel(const DataReader& level) {
    LevelData data;
    data.statement = level.text("statement");
    data.reward = level.integer("reward");
    data.timeLimit = level.integer("timeLimit");
    if (data.timeLimit <= 0)
        level.member("timeLimit").fail("expected a positive number of seconds");
    data.car = readPose(level.member("car"));
    data.character = readPose(level.member("character"));
    data.objectives = level.list<ObjectiveData>("objectives", 1, readObjective);
    checkChainIsLast(level, data.objectives);
    return data;
}

}  // namespace

DataError::DataError(const std::filesystem::path& file, const std::string& field,
                     const std::string& problem)
    : std::runtime_error(describe(file, field, problem)), file_(file.string()), field_(field) {}

std::filesystem::path contentFolder() {
    if (const char* folder = std::getenv("DRIVE_GAME_CONTENT_DIR"); folder && *folder) {
        return folder;
    }
    // The running program's own file, wherever it was installed or moved to.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path base =
        error ? std::filesystem::current_path(error) : program.parent_path();
    return (base / DRIVE_DATA_FROM_PROGRAM).lexically_normal();
}

GameContent loadGameContent(const std::filesystem::path& folder) {
    GameContent content;
    const std::filesystem::path townFile = folder / kTownFile;
    const nlohmann::json town = DataReader::parseFile(townFile);
    content.town = readTown(DataReader(townFile, town, ""));
    const std::filesystem::path levelsFile = folder / kLevelsFile;
    const nlohmann::json levels = DataReader::parseFile(levelsFile);
    content.levels = DataReader(levelsFile, levels, "").list<LevelData>("levels", 1, readLevel);
    const std::filesystem::path menuFile = folder / kMenuFile;
    const nlohmann::json menu = DataReader::parseFile(menuFile);
    content.menu = readMenu(DataReader(menuFile, menu, ""), content.town);
    content.mediation = loadMediationData(folder);
    return content;
}

}  // namespace content
