/*
 * Checks that analytics calls are kept in memory and also appended to a file as JSON lines. Events
 * go in through the engine's analytics access or the recorder itself, and the tests parse the file
 * again to compare it with what was sent. Calling appendTo first matters, since it names the file
 * that later events are written to.
 */
#include "runtime/analytics/recording_analytics.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

using nlohmann::json;

class RecordingAnalyticsTest : public testing_support::GameTest {
  protected:
    // Runs even when an assertion ends a test early, so no file is left for the next test in this
    // process, which uses the same path.
    ~RecordingAnalyticsTest() override { std::filesystem::remove(path); }

    std::vector<json> readLines() const {
        std::ifstream in(path);
        std::vector<json> lines;
        // json::parse throws on a malformed line, so a broken record fails the test instead of
        // being skipped.
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    // The process id keeps test processes that run at the same time from writing to one file.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("drive_events_" + std::to_string(::getpid()) + ".jsonl");
    engine::RecordingAnalytics& analytics = services.analytics;
};

TEST_F(RecordingAnalyticsTest, EventsAreKeptAndAppendedAsOneJsonObjectALine) {
    ASSERT_TRUE(analytics.appendTo(path));
    seconds(0.5);
    engine::analytics().initialize();
    engine::analytics().progressionEvent(engine::ProgressionStatus::Complete, "challange", 3);
    engine::analytics().adEvent(engine::AdAction::RewardReceived, engine::AdType::RewardedVideo,
                                "Veltro", "Get_500_Coins");

    const std::vector<json> expected{
        {{"event", "initialize"}},
        {{"event", "progression"}, {"status", "complete"}, {"name", "challange"}, {"score", 3}},
        {{"event", "ad"},
         {"action", "reward_received"},
         {"adType", "rewarded_video"},
         {"network", "Veltro"},
         {"placement", "Get_500_Coins"}},
    };
    std::vector<json> written = readLines();
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The time is a floating-point number, so it is compared with a tolerance and then erased;
        // the rest of the object can then be compared exactly.
        EXPECT_NEAR(written[i]["time"].get<double>(), 0.5, 1e-9);
        written[i].erase("time");
        EXPECT_EQ(written[i], expected[i]);
    }
    EXPECT_EQ(analytics.events().size(), expected.size());
}

TEST_F(RecordingAnalyticsTest, AFileIsAppendedToAndATextThatIsNotUtf8StillMakesALine) {
    {
        std::ofstream earlier(path);
        earlier << R"({"event":"initialize"})" << '\n';
    }
    ASSERT_TRUE(analytics.appendTo(path));
    // These two bytes are not valid UTF-8, which the JSON library refuses to write by default. Two
    // parsed lines show that the event still became a record and that the earlier line was kept.
    analytics.progressionEvent(engine::ProgressionStatus::Start, "\xff\xfe", 1);
    const std::vector<json> written = readLines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1]["status"], "start");
}

TEST_F(RecordingAnalyticsTest, AFileThatCannotBeOpenedIsReported) {
    EXPECT_FALSE(analytics.appendTo(path / "no" / "such" / "folder.jsonl"));
    analytics.initialize();
    // Without a file, events are still kept in memory.
    EXPECT_EQ(analytics.events().size(), 1u);
}

}  // namespace
