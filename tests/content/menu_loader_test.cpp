/*
 * Spoils the shipped menu data in one way per case and checks that the loader refuses it with the
 * exact message, file path and field included. Each Fault edits the parsed JSON in memory and
 * returns the message it expects. The test then writes that menu beside unchanged copies of the
 * town and levels files in a temporary folder and loads from there. Widgets are looked up by name
 * and their field paths built during the search, so the expected messages follow the shipped
 * layout instead of fixed indexes.
 */
#include "content/menu_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content_loader.h"
#include "preferences/temp_folder.h"

namespace {

using nlohmann::json;

// Parses the file afresh on each call, so a case can spoil its copy without touching the shipped
// file or another case. A file that is missing or malformed makes the parser throw.
json shipped(const char* file) {
    std::ifstream in(content::contentFolder() / file);
    return json::parse(in);
}

// The widget of that name anywhere in the canvases, and its field path.
json* findWidget(json& node, const std::string& name, std::string& path) {
    // A node without a name reads as an empty string and so does not match the name looked for.
    if (node.value("name", "") == name) return &node;
    if (!node.contains("children")) return nullptr;
    json& children = node["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Each child gets its own copy of the path, and path itself changes once a match is found.
        // Branches that lead nowhere therefore leave no trace: from "canvases[0]", a hit in child
        // 1 of child 2 gives "canvases[0].children[2].children[1]".
        std::string inner = path + ".children[" + std::to_string(i) + "]";
        if (json* found = findWidget(children[i], name, inner)) {
            path = inner;
            return found;
        }
    }
    return nullptr;
}

// node refers into the menu passed to widget(), so edits through it land in the data that gets
// written out. It must not be used after the element it refers to, or the array holding it, is
// erased or moved.
struct Widget {
    json& node;
    std::string field;
};

// Searches canvas by canvas, depth first, and returns the first match. Throwing on a miss makes a
// widget renamed in the shipped data fail with its name, before any message is compared.
Widget widget(json& menu, const std::string& name) {
    json& canvases = menu["canvases"];
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        std::string path = "canvases[" + std::to_string(i) + "]";
        // findWidget extends path before the braces copy it, so the field holds the full path and
        // not just the canvas.
        if (json* found = findWidget(canvases[i], name, path)) return {*found, path};
    }
    throw std::runtime_error("no widget " + name);
}

// One way to break the menu. name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct Fault {
    const char* name;
    // Spoils the menu data and returns the message the loader must give.
    std::function<std::string(json&)> spoil;
};

class MenuFaults : public testing::TestWithParam<Fault> {};

TEST_P(MenuFaults, NameTheFieldAndWhatIsWrong) {
    engine::testing::TempFolder folder;
    json menu = shipped(content::kMenuFile);
    // This runs outside the try block, so a failed widget lookup is not mistaken for a loader
    // error.
    const std::string message = GetParam().spoil(menu);
    // The town and levels files go in unchanged: the loader needs them beside the menu, and the
    // menu stays the one spoiled file.
    for (const char* file : {content::kTownFile, content::kLevelsFile}) {
        std::ofstream(folder / file) << shipped(file).dump();
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(folder / content::kMenuFile) << menu.dump();
    try {
        content::loadGameContent(folder.path());
        // Reaching the next line means that the spoiled data was accepted. An exception other than
        // DataError is not caught here and fails the test too.
        FAIL() << "loaded";
    } catch (const content::DataError& error) {
        EXPECT_EQ(error.what(), (folder / content::kMenuFile).string() + ": " + message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuFaults,
    testing::Values(
        Fault{"NegativePrice",
              [](json& m) {
                  m["vehicles"][1]["price"] = -5;
                  return "field 'vehicles[1].price': expected a whole number from 0 to 100000000";
              }},
        Fault{"PriceBeyondTheIntRange",
              [](json& m) {
                  // This is 2^32 + 1, which would become a harmless-looking 1 if it were cut to 32
                  // bits. The range has to be checked on the full number.
                  m["vehicles"][2]["price"] = 4294967297;
                  return "field 'vehicles[2].price': expected a whole number from 0 to 100000000";
              }},
        Fault{"NotTheTownsVehicle",
              [](json& m) {
                  // Menu vehicles are matched to the town's by position, so the message quotes the
                  // name expected at index 3.
                  m["vehicles"][3]["name"] = "Tractor";
                  return "field 'vehicles[3].name': expected \"Coupe\", the town's vehicle here";
              }},
        Fault{"AVehicleTooFew",
              [](json& m) {
                  // Removes the last of five entries, so the remaining ones still line up with the
                  // town and the count alone is wrong.
                  m["vehicles"].erase(4);
                  return "field 'vehicles': expected the town's 5 vehicles";
              }},
        Fault{"ABarWithoutAValue",
              [](json& m) {
                  m["vehicles"][0]["specification"].erase(0);
                  return "field 'vehicles[0].specification': expected one value for each of the 4 "
                         "specification bars";
              }},
        Fault{"APercentAboveAHundred",
              [](json& m) {
                  m["vehicles"][1]["specification"][2] = 140;
                  return "field 'vehicles[1].specification[2]': expected a whole number from 0 to "
                         "100";
              }},
        Fault{"UnknownCall",
              [](json& m) {
                  Widget next = widget(m, "NextButton");
                  next.node["onClick"][0]["call"] = "PlayerSelection.Fly";
                  return "field '" + next.field +
                         ".onClick[0].call': unknown call \"PlayerSelection.Fly\"";
              }},
        Fault{"ACallWithoutItsNumber",
              [](json& m) {
                  Widget up = widget(m, "QualityUp");
                  // The call itself stays valid; what is gone is the number it needs, and the
                  // message points at the absent field.
                  up.node["onClick"][0].erase("argument");
                  return "field '" + up.field + ".onClick[0].argument': missing";
              }},
        Fault{"AnObjectNobodyHas",
              [](json& m) {
                  Widget privacy = widget(m, "PrivacyButton");
                  // The second call of the button is spoiled, which shows that the index in the
                  // message follows the call and is not fixed at 0.
                  privacy.node["onClick"][1]["object"] = "PrivacyPane";
                  return "field '" + privacy.field +
                         ".onClick[1].object': no widget is named \"PrivacyPane\"";
              }},
        Fault{"ARoleForTheWrongWidget",
              [](json& m) {
                  Widget price = widget(m, "PriceText");
                  // The kind is what changes, yet the error is expected at the roles: "image" is a
                  // valid kind, but the price role cannot sit on it.
                  price.node["kind"] = "image";
                  return "field '" + price.field +
                         ".roles': role \"PlayerSelection.PriceText\" does not fit a widget of "
                         "this kind";
              }},
        Fault{"ANameUsedTwice",
              [](json& m) {
                  Widget back = widget(m, "BackButton");
                  // The path was taken by the old name before the rename. The message is expected
                  // at the renamed widget, not at the real NextButton.
                  back.node["name"] = "NextButton";
                  return "field '" + back.field + ".name': the name \"NextButton\" is used twice";
              }},
        Fault{"AnUnknownKind",
              [](json& m) {
                  Widget title = widget(m, "Title");
                  title.node["kind"] = "video";
                  return "field '" + title.field + ".kind': unknown kind \"video\"";
              }},
        Fault{"ANegativeCharacterPrice",
              [](json& m) {
                  m["characters"][2]["price"] = -1;
                  return "field 'characters[2].price': expected a whole number from 0 to "
                         "100000000";
              }},
        Fault{"ACharacterBarWithoutAValue",
              [](json& m) {
                  // Characters have three bars where vehicles have four, so the count in the
                  // message differs from the vehicle case.
                  m["characters"][1]["specification"].erase(0);
                  return "field 'characters[1].specification': expected one value for each of "
                         "the 3 specification bars";
              }},
        Fault{"AnUnknownComponent",
              [](json& m) {
                  Widget loading = widget(m, "Loading");
                  loading.node["component"] = "LoadingBarn";
                  return "field '" + loading.field +
                         ".component': unknown component \"LoadingBarn\"";
              }},
        Fault{"AScreenPlacedTwice",
              [](json& m) {
                  Widget title = widget(m, "Title");
                  // The title now claims the screen's component as well. The error is expected at
                  // the original widget and names the title as the first holder.
                  title.node["component"] = "LevelSelection";
                  Widget levels = widget(m, "LevelSelection");
                  return "field '" + levels.field +
                         ".component': the component \"LevelSelection\" is already on " +
                         title.field + ".component";
              }},
        Fault{"ARoleOfAScreenNobodyPlaces",
              [](json& m) {
                  Widget loading = widget(m, "Loading");
                  // The bar is untouched, but its role belongs to a component that no widget
                  // carries any more, so the error is expected at the role.
                  loading.node.erase("component");
                  Widget bar = widget(m, "LoadingBar");
                  return "field '" + bar.field +
                         ".roles': no widget carries the component \"LoadingScreen\"";
              }},
        Fault{"AnOfferButtonForAnOfferTheStoreLacks",
              [](json& m) {
                  Widget offer = widget(m, "Offer2Button");
                  // Offers count from 0, so with three of them 2 is the last valid argument and 3
                  // the first one past the end.
                  offer.node["onClick"][0]["argument"] = 3;
                  return "field '" + offer.field +
                         ".onClick[0].argument': no store offer 3 among the 3 of 'store.offers'";
              }},
        Fault{"AStoreOfferOfNoVideos",
              [](json& m) {
                  m["store"]["offers"][1]["videos"] = 0;
                  return "field 'store.offers[1].videos': expected a whole number from 1 to 100";
              }},
        Fault{"ACoinBarOnAButton",
              [](json& m) {
                  Widget store = widget(m, "StoreButton");
                  store.node["component"] = "CoinBar";
                  return "field '" + store.field +
                         ".component': the component \"CoinBar\" does not fit a widget of this "
                         "kind";
              }},
        Fault{"ALinkToAnotherApp",
              [](json& m) {
                  // A well-formed address of another scheme: the rule is about which kinds of link
                  // are accepted, not just about syntax.
                  m["links"]["developer"] = "intent://open";
                  return "field 'links.developer': expected an http, https or store address "
                         "without spaces";
              }}),
    [](const testing::TestParamInfo<Fault>& param) { return param.param.name; });

}  // namespace
