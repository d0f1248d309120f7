/*
 * Checks the shipped game data against the rules the game depends on, and checks that damaged data
 * is refused with an error naming the file and the field. The fault tests read both shipped files,
 * damage one value in one of them, write both to a temporary folder and load from there. Since the
 * rest stays as shipped, the damaged value is what the error must name. Values that a JSON object
 * cannot hold travel as marked strings and are unwrapped just before writing.
 */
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

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// loader opens it.
void write(const std::filesystem::path& file, const json& value) {
    std::ofstream(file) << value.dump(1);
}

TEST(ContentLoader, TheShippedDataHoldsWhatTheGameNeeds) {
    const content::GameContent game = content::loadGameContent(content::contentFolder());
    ASSERT_GE(game.levels.size(), 10u);
    EXPECT_GE(game.town.vehicles.size(), 5u);
    // Dearer as they go, the first one free.
    int price = 0;
    // Equal prices pass. Starting from 0 also rules out a negative first price.
    for (const content::MenuVehicleData& vehicle : game.menu.vehicles) {
        EXPECT_GE(vehicle.price, price) << vehicle.name;
        price = vehicle.price;
    }
    EXPECT_EQ(game.menu.vehicles.front().price, 0);
    EXPECT_EQ(game.town.trafficCars, 20);
    // Harder as they go: never fewer places to visit than the level before.
    std::size_t places = 0;
    // A level's places are the points of all its objectives together, and an equal count passes.
    for (const content::LevelData& level : game.levels) {
        std::size_t here = 0;
        for (const content::ObjectiveData& objective : level.objectives) {
            here += objective.points.size();
        }
        EXPECT_GE(here, places) << level.statement;
        places = here;
    }
}

// A value written into the file as it stands, such as a number no JSON value holds.
json raw(const std::string& text) {
    // The text must need no JSON escaping, because dump would escape it inside the string and
    // withRawValues would copy the escapes.
    return "RAW<" + text + ">RAW";
}

// Strips the marks together with the quotes that dump put round them: "RAW<1e309>RAW" becomes the
// bare number 1e309.
std::string withRawValues(std::string text) {
    for (std::size_t at; (at = text.find("\"RAW<")) != std::string::npos;) {
        // Both marks are five characters long with their quote, hence the two fives: the value
        // starts at at + 5, and the replaced stretch runs to end + 5. Each pass removes one mark,
        // so the search ends.
        const std::size_t end = text.find(">RAW\"", at);
        text.replace(at, end + 5 - at, text.substr(at + 5, end - at - 5));
    }
    return text;
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// characters gtest accepts. The file is compared with the loader's own file names to pick the one
// to spoil.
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
    // Both files are written although one is spoiled, so that a missing file cannot be the error.
    for (const char* file : {content::kTownFile, content::kLevelsFile}) {
        json data = shipped(file);
        if (std::string(file) == fault.file) fault.spoil(data);
        // The unwrapping works on the dumped text, after which the value can no longer be held as
        // json.
        std::ofstream(folder / file) << withRawValues(data.dump(1));
    }
    try {
        content::loadGameContent(folder.path());
        // Leaves the test at once when nothing was thrown. An exception of another type is not
        // caught here and fails the test as well.
        FAIL() << "loaded";
    } catch (const content::DataError& error) {
        // The whole text must match, so a right complaint about the wrong entry or file fails too.
        EXPECT_EQ(error.what(), (folder / fault.file).string() + ": " + fault.message);
    }
}

constexpr const char* kBadTime =
    "field 'levels[0].timeLimit': expected a whole number from 1 to 36000";
constexpr const char* kBadCount = "field 'coins[0].count': expected a whole number from 1 to 500";

// Several values aim at narrowing: 4294967297 is 2^32 + 1 and would become 1, a valid time, in 32
// bits, and 1e300 fits a double but not a float. The padding of 17 << 20 = 17825792 spaces alone
// exceeds the limit of 16777216 bytes.
INSTANTIATE_TEST_SUITE_P(
    Levels, ContentFaults,
    testing::Values(
        Fault{"TextForANumber", content::kLevelsFile,
              [](json& d) { d["levels"][0]["timeLimit"] = "forty"; }, kBadTime},
        Fault{"NoTime", content::kLevelsFile, [](json& d) { d["levels"][0]["timeLimit"] = 0; },
              kBadTime},
        Fault{"TimeThatWouldWrapToOneSecond", content::kLevelsFile,
              [](json& d) { d["levels"][0]["timeLimit"] = 4294967297LL; }, kBadTime},
        Fault{"TimeBeyondSixtyFourBits", content::kLevelsFile,
              [](json& d) { d["levels"][0]["timeLimit"] = raw("100000000000000000000"); },
              kBadTime},
        Fault{"NumberBeyondTheDoubleRange", content::kLevelsFile,
              [](json& d) { d["levels"][0]["reward"] = raw("1e309"); },
              "field 'levels[0].reward': the number 1e309 is too large to read"},
        Fault{"CoordinateBeyondTheDoubleRange", content::kLevelsFile,
              [](json& d) { d["levels"][3]["objectives"][0]["gates"][1][0] = raw("-1e309"); },
              "field 'levels[3].objectives[0].gates[1][0]': the number -1e309 is too large to "
              "read"},
        Fault{"NumberBeyondTheFloatRange", content::kTownFile,
              [](json& d) { d["vehicles"][0]["mass"] = 1e300; },
              "field 'vehicles[0].mass': expected a number from 50 to 100000"},
        Fault{"NegativeReward", content::kLevelsFile,
              [](json& d) { d["levels"][2]["reward"] = -5; },
              "field 'levels[2].reward': expected a whole number from 0 to 1000000"},
        Fault{"NegativeRadius", content::kLevelsFile,
              [](json& d) { d["levels"][1]["objectives"][1]["radius"] = -3; },
              "field 'levels[1].objectives[1].radius': expected a number from 0.5 to 500"},
        Fault{"NegativeCount", content::kTownFile, [](json& d) { d["coins"][0]["count"] = -1; },
              kBadCount},
        Fault{"CountOfAHundredMillion", content::kTownFile,
              [](json& d) { d["coins"][0]["count"] = 100000000; }, kBadCount},
        Fault{"FractionalCount", content::kTownFile, [](json& d) { d["coins"][0]["count"] = 2.5; },
              kBadCount},
        Fault{"MoreCoinsThanFit", content::kTownFile,
              [](json& d) {
                  // Every row stays at its own limit of 500, so just the total can be at fault: 11
                  // × 500 = 5500.
                  json row = d["coins"][0];
                  row["count"] = 500;
                  d["coins"] = json::array();
                  for (int i = 0; i < 11; ++i) d["coins"].push_back(row);
              },
              "field 'coins': holds 5500 coins; at most 5000 fit"},
        Fault{"NegativeTraffic", content::kTownFile, [](json& d) { d["trafficCars"] = -1; },
              "field 'trafficCars': expected a whole number from 0 to 200"},
        Fault{"PointOffTheMap", content::kLevelsFile,
              [](json& d) {
                  d["levels"][0]["car"]["at"] = {1e6, 0};
              },
              "field 'levels[0].car.at': expected a point [x, z] with coordinates from -10000 to "
              "10000"},
        Fault{"TooManyObjectives", content::kLevelsFile,
              [](json& d) {
                  // Copies of a valid objective fill the list to 51, one above the limit, so no
                  // single entry is wrong.
                  json& objectives = d["levels"][0]["objectives"];
                  while (objectives.size() < 51) objectives.push_back(objectives[0]);
              },
              "field 'levels[0].objectives': expected 1 to 50 entries"},
        Fault{"MissingText", content::kLevelsFile,
              [](json& d) { d["levels"][2].erase("statement"); },
              "field 'levels[2].statement': missing"},
        Fault{"UnknownKind", content::kLevelsFile,
              [](json& d) { d["levels"][1]["objectives"][0]["kind"] = "fly"; },
              "field 'levels[1].objectives[0].kind': expected \"reach\", \"park\" or "
              "\"checkpoints\", not \"fly\""},
        Fault{"ShortPoint", content::kLevelsFile,
              [](json& d) { d["levels"][3]["objectives"][0]["gates"][1] = {4}; },
              "field 'levels[3].objectives[0].gates[1]': expected a point [x, z] with "
              "coordinates from -10000 to 10000"},
        Fault{"ChainBeforeTheEnd", content::kLevelsFile,
              [](json& d) {
                  // Swapping moves the chain ahead of another objective while both stay valid in
                  // themselves.
                  json& objectives = d["levels"][7]["objectives"];
                  std::swap(objectives[0], objectives[1]);
              },
              "field 'levels[7].objectives': a \"checkpoints\" objective must come last"},
        Fault{"NoLevels", content::kLevelsFile, [](json& d) { d["levels"] = json::array(); },
              "field 'levels': expected 1 to 200 entries"},
        Fault{"NoVehicles", content::kTownFile, [](json& d) { d["vehicles"] = json::array(); },
              "field 'vehicles': expected 1 to 50 entries"},
        Fault{"NotAnObject", content::kTownFile, [](json& d) { d = json::array(); },
              "expected an object"},
        Fault{"LargerThanADataFileMayBe", content::kTownFile,
              [](json& d) { d["padding"] = std::string(17 << 20, ' '); },
              "larger than 16777216 bytes"}),
    [](const testing::TestParamInfo<Fault>& param) { return param.param.name; });

TEST(ContentLoader, AFileThatIsNotJsonIsNamed) {
    engine::testing::TempFolder folder;
    // The town file is sound, so the broken levels file is the one that must be named.
    write(folder / content::kTownFile, shipped(content::kTownFile));
    std::ofstream(folder / content::kLevelsFile) << "{\"levels\": [";
    try {
        content::loadGameContent(folder.path());
        FAIL() << "loaded";
    } catch (const content::DataError& error) {
        EXPECT_EQ(error.file(), (folder / content::kLevelsFile).string());
        // Text that cannot be parsed has no field to point at, so the field stays empty.
        EXPECT_EQ(error.field(), "");
        EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos);
    }
}

}  // namespace
