#include "content/content_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "preferences/temp_folder.h"

namespace {

using nlohmann::json;

json shipped(const char* file) {
    std::ifstream in(content::contentFolder() / file);
    return json::parse(in);
}

void write(const std::filesystem::path& file, const json& value) {
    std::ofstream(file) << value.dump(1);
}

TEST(ContentLoader, TheShippedDataHoldsWhatTheGameNeeds) {
    const content::GameContent game = content::loadGameContent(content::contentFolder());
    ASSERT_GE(game.levels.size(), 10u);
    EXPECT_GE(game.town.vehicles.size(), 5u);
    // Dearer as they go, the first one free.
    int price = 0;
    for (const content::MenuVehicleData& vehicle : game.menu.vehicles) {
        EXPECT_GE(vehicle.price, price) << vehicle.name;
        price = vehicle.price;
    }
    EXPECT_EQ(game.menu.vehicles.front().price, 0);
    EXPECT_EQ(game.town.trafficCars, 20);
    // Harder as they go: never fewer places to visit than the level before.
    std::size_t places = 0;
    for (const content::LevelData& level : game.levels) {
        std::size_t here = 0;
        for (const content::ObjectiveData& objective : level.objectives) {
            here += objective.points.size();
        }
        EXPECT_GE(here, places) << level.statement;
        places = here;
    }
}

struct Fault {
    const char* name;
    const char* file;
    std::function<void(json&)> spoil;
    const char* message;
};

class ContentFaults : public testing::TestWithParam<Fault> {};

TEST_P(ContentFaults, NameTheFileAndTheField) {
    const Fault& fault = GetParam();
    engine::testing::TempFolder folder;
    for (const char* file : {content::kTownFile, content::kLevelsFile}) {
        json data = shipped(file);
        if (std::string(file) == fault.file) fault.spoil(data);
        write(folder / file, data);
    }
    try {
        content::loadGameContent(folder.path());
        FAIL() << "loaded";
    } catch (const content::DataError& error) {
        EXPECT_EQ(error.what(), (folder / fault.file).string() + ": " + fault.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ContentFaults,
    testing::Values(
        Fault{"TextForANumber", content::kLevelsFile,
              [](json& d) { d["levels"][0]["timeLimit"] = "forty"; },
              "field 'levels[0].timeLimit': expected a whole number"},
        Fault{"NoTime", content::kLevelsFile, [](json& d) { d["levels"][0]["timeLimit"] = 0; },
              "field 'levels[0].timeLimit': expected a positive number of seconds"},
        Fault{"MissingText", content::kLevelsFile,
              [](json& d) { d["levels"][2].erase("statement"); },
              "field 'levels[2].statement': missing"},
        Fault{"UnknownKind", content::kLevelsFile,
              [](json& d) { d["levels"][1]["objectives"][0]["kind"] = "fly"; },
              "field 'levels[1].objectives[0].kind': expected \"reach\", \"park\" or "
              "\"checkpoints\", not \"fly\""},
        Fault{"ShortPoint", content::kLevelsFile,
              [](json& d) { d["levels"][3]["objectives"][0]["gates"][1] = {4}; },
              "field 'levels[3].objectives[0].gates[1]': expected a point [x, z]"},
        Fault{"ChainBeforeTheEnd", content::kLevelsFile,
              [](json& d) {
                  json& objectives = d["levels"][7]["objectives"];
                  std::swap(objectives[0], objectives[1]);
              },
              "field 'levels[7].objectives': a \"checkpoints\" objective must come last"},
        Fault{"NoLevels", content::kLevelsFile, [](json& d) { d["levels"] = json::array(); },
              "field 'levels': expected at least 1 entries"},
        Fault{"NoVehicles", content::kTownFile, [](json& d) { d["vehicles"] = json::array(); },
              "field 'vehicles': expected at least 1 entries"},
        Fault{"NotAnObject", content::kTownFile, [](json& d) { d = json::array(); },
              "expected an object"}),
    [](const testing::TestParamInfo<Fault>& param) { return param.param.name; });

TEST(ContentLoader, AFileThatIsNotJsonIsNamed) {
    engine::testing::TempFolder folder;
    write(folder / content::kTownFile, shipped(content::kTownFile));
    std::ofstream(folder / content::kLevelsFile) << "{\"levels\": [";
    try {
        content::loadGameContent(folder.path());
        FAIL() << "loaded";
    } catch (const content::DataError& error) {
        EXPECT_EQ(error.file(), (folder / content::kLevelsFile).string());
        EXPECT_EQ(error.field(), "");
        EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos);
    }
}

}  // namespace
