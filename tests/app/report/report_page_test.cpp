/*
 * Plays sessions into timeline files, builds the report page from them and reads its SVG pictures
 * back, so that what is drawn can be counted against the records it came from. The expected
 * numbers of samples, drifts and pickups are taken from the timeline itself, so they follow the
 * run that was played. Cut and joined copies of a timeline stand in for a stopped session and for
 * a file that holds several.
 */
#include "app/report/report_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/report/timeline_reader.h"
#include "content/content_loader.h"
#include "preferences/temp_folder.h"
#include "support/played_timeline.h"
#include "support/svg_elements.h"

namespace {

using testing_support::linesOfKind;
using testing_support::SvgElement;

// Loaded on the first call and kept for the rest of the process, so the returned reference stays
// valid across tests.
const content::GameContent& gameContent() {
    static const content::GameContent content = content::loadGameContent(content::contentFolder());
    return content;
}

// The page's map and plots, read back as SVG.
struct Pictures {
    std::vector<SvgElement> map;
    std::vector<SvgElement> plots;
};

// The class on a picture's first element decides which one it is. With several sessions on the
// page the last map and the last plots win, so this suits pages with a single session.
Pictures picturesOf(const std::string& page) {
    Pictures found;
    for (auto& picture : testing_support::readSvgPictures(page)) {
        // front() on an empty vector is undefined, so empty pictures are skipped first.
        if (picture.empty()) continue;
        if (picture.front().hasClass("town-map")) {
            found.map = std::move(picture);
        } else if (picture.front().hasClass("time-plots")) {
            found.plots = std::move(picture);
        }
    }
    return found;
}

// Adds up the points of every matching polyline, so a path split into pieces of 60 and 41 points
// still counts as 101.
std::size_t pointsOf(const std::vector<SvgElement>& picture, const char* polylineClass) {
    std::size_t points = 0;
    for (const SvgElement& element : picture) {
        if (element.name == "polyline" && element.hasClass(polylineClass)) {
            points += element.pointCount();
        }
    }
    return points;
}

// Texts come back in the order of the picture's elements, which lets a caller compare them with a
// list taken from the timeline in order.
std::vector<std::string> textsWithin(const std::vector<SvgElement>& picture, const char* group) {
    std::vector<std::string> texts;
    for (const SvgElement& element : picture) {
        if (element.name == "text" && element.within(group)) texts.push_back(element.text);
    }
    return texts;
}

std::size_t countOf(const std::vector<SvgElement>& picture, const char* name, const char* cls) {
    return static_cast<std::size_t>(std::count_if(
        picture.begin(), picture.end(),
        [&](const SvgElement& element) { return element.name == name && element.hasClass(cls); }));
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // getline drops the line end and writeLines puts it back, so lines can be cut or joined as
    // whole records in between.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << '\n';
}

std::string reportOf(const std::filesystem::path& timeline) {
    const auto sessions = testing_support::readBack(timeline);
    // The levels are checked against the same content that the page is then built from.
    report::checkLevels(sessions, gameContent());
    return report::reportPage(sessions, gameContent(), timeline.filename().string());
}

TEST(SessionReport, DrawsThePathTheDriftsAndThePlotsOfASeededLevel) {
    const engine::testing::TempFolder folder;
    const auto timeline = testing_support::playTimeline(folder.path(), 10);
    const std::size_t samples = linesOfKind(timeline, "pose").size();
    const auto driftStarts = linesOfKind(timeline, "drift start");
    std::vector<std::string> banked;
    for (const std::string& line : linesOfKind(timeline, "drift banked")) {
        // The label expected on the map and in the plots: a record with 250 points gives "+250".
        banked.push_back(
            "+" + std::to_string(nlohmann::json::parse(line)["details"]["points"].get<int>()));
    }
    // Without samples or drifts the equalities below could hold for empty pictures, so the run
    // must first prove long enough to be worth comparing.
    ASSERT_GT(samples, 100u);
    ASSERT_FALSE(driftStarts.empty()) << "level 10 should hold drifts for this test";

    const std::string page = reportOf(timeline);
    EXPECT_NE(page.find("<h2>Level 10: complete</h2>"), std::string::npos);
    const Pictures pictures = picturesOf(page);
    ASSERT_FALSE(pictures.map.empty());
    ASSERT_FALSE(pictures.plots.empty());

    // The path: one point per sample, split only where the player got in or out.
    EXPECT_EQ(pointsOf(pictures.map, "track"), samples);
    EXPECT_GE(countOf(pictures.map, "polyline", "walking"), 1u);
    EXPECT_EQ(countOf(pictures.map, "g", "drift"), driftStarts.size());
    EXPECT_EQ(textsWithin(pictures.map, "drift-mark"), banked);
    // Levels are stored from index 0, so level 10 is levels[9]; one gate is expected for each
    // point of its last objective.
    EXPECT_EQ(countOf(pictures.map, "g", "gate"),
              gameContent().levels[9].objectives.back().points.size());
    EXPECT_EQ(countOf(pictures.map, "g", "pickup"), linesOfKind(timeline, "coin pickup").size());
    EXPECT_EQ(countOf(pictures.map, "g", "complete"), 1u);

    // The plots: speed at every sample, the gauge at every driven one, the
    // points of each banked drift, a timer and the ad marks.
    EXPECT_EQ(pointsOf(pictures.plots, "speed-line"), samples);
    const auto poses = linesOfKind(timeline, "pose");
    // Poses without a gauge field add no point to this line, so the expected count comes from
    // searching the raw records and can be lower than the number of samples.
    EXPECT_EQ(pointsOf(pictures.plots, "gauge-line"),
              static_cast<std::size_t>(std::count_if(poses.begin(), poses.end(), [](auto& line) {
                  return line.find("\"gauge\"") != std::string::npos;
              })));
    EXPECT_EQ(textsWithin(pictures.plots, "banked"), banked);
    EXPECT_EQ(pointsOf(pictures.plots, "timer-line"), samples);
    EXPECT_GT(countOf(pictures.plots, "g", "ad-mark"), 0u);
}

TEST(SessionReport, APartialRunDrawsWhatIsThere) {
    const engine::testing::TempFolder folder;
    const std::vector<std::string> lines =
        readLines(testing_support::playTimeline(folder.path(), 10));
    // The first half of its lines: a session stopped before its summary.
    const std::vector<std::string> half(lines.begin(), lines.begin() + lines.size() / 2);
    writeLines(folder / "half.jsonl", half);
    // Counted in the kept half, since the whole run holds poses that the page never sees.
    const auto samples = std::count_if(half.begin(), half.end(), [](const std::string& line) {
        return line.find("\"kind\":\"pose\"") != std::string::npos;
    });

    const std::string page = reportOf(folder / "half.jsonl");
    EXPECT_NE(page.find("<h2>Level 10: partial</h2>"), std::string::npos);
    EXPECT_NE(page.find("A partial run"), std::string::npos);
    const Pictures pictures = picturesOf(page);
    EXPECT_EQ(pointsOf(pictures.map, "track"), static_cast<std::size_t>(samples));
    EXPECT_EQ(countOf(pictures.map, "g", "stopped"), 1u);
}

TEST(SessionReport, FreeModeHasNoObjectivesAndNoTimer) {
    const engine::testing::TempFolder folder;
    // Level 0 asks for free mode, the case without objectives or a timer.
    const auto timeline = testing_support::playTimeline(folder.path(), 0, 20.0);
    const Pictures pictures = picturesOf(reportOf(timeline));
    EXPECT_EQ(pointsOf(pictures.map, "track"), linesOfKind(timeline, "pose").size());
    EXPECT_EQ(countOf(pictures.map, "g", "objectives"), 0u);
    EXPECT_EQ(countOf(pictures.plots, "g", "timer-plot"), 0u);
}

// Two sessions one after the other in one file, the second one cut short.
TEST(SessionReport, EverySessionOfATimelineGetsItsSection) {
    const engine::testing::TempFolder folder;
    const std::vector<std::string> run = readLines(testing_support::playTimeline(folder.path(), 1));
    std::vector<std::string> lines = run;
    // The range comes from the untouched copy, because inserting a vector's own elements into
    // itself through its iterators is undefined.
    lines.insert(lines.end(), run.begin(), run.begin() + run.size() / 2);
    const auto both = folder / "career.jsonl";
    writeLines(both, lines);
    const std::string page = reportOf(both);
    EXPECT_NE(page.find("<h2>Level 1: complete</h2>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Level 1: partial</h2>"), std::string::npos);
    EXPECT_NE(page.find("href=\"#session-2\""), std::string::npos);
    std::size_t maps = 0;
    for (const auto& picture : testing_support::readSvgPictures(page)) {
        // Each map adds 1, and the emptiness test must come before front(). The pictures are
        // walked directly here because picturesOf would keep only one of the two maps.
        maps += !picture.empty() && picture.front().hasClass("town-map");
    }
    EXPECT_EQ(maps, 2u);
}

}  // namespace
