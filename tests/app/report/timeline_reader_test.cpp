/*
 * Runs hand-written timelines, one JSON object per line, through readTimeline from memory and
 * checks the session records or the TimelineError that comes back. The valid texts begin with a
 * shared session line, and a helper writes the pose lines, so a test spells out just the events it
 * is about. The first test follows one run from its first pose to its summary, the second checks
 * how a text is split into sessions, and the third feeds one broken text after another. Line
 * numbers in records and errors count from 1 over the whole text.
 */
#include "app/report/timeline_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using report::readTimeline;
using report::SessionRecord;
using report::TimelineError;

// Ends in a newline so that further lines can be appended directly. Level 4 and the limit of 60
// are read back by the first test, and version 2 is one the reader accepts, while version 3 is
// refused below.
const std::string kSession =
    R"({"details":{"autoplay":true,"level":4,"mode":"level","seed":11,"timeLimit":60,)"
    R"("vehicle":0,"vehicleName":"Hatchback","version":2},"kind":"session","t":"0.000"})"
    "\n";

// The time is passed as text because the timeline stores it as a quoted string; a bare number
// there is an error. A mode other than "driving" gives a pose whose driving flag is false.
std::string pose(const char* t, double x, const char* mode = "driving") {
    return std::string(R"({"details":{"heading":0.0,"mode":")") + mode + R"(","speed":12.5,"x":)" +
           std::to_string(x) + R"(,"z":-150.0},"kind":"pose","t":")" + t + "\"}\n";
}

// A TimelineError passes straight through to the caller, which the broken cases rely on.
std::vector<SessionRecord> read(const std::string& text) {
    std::istringstream in(text);
    return readTimeline(in);
}

TEST(TimelineReader, ReadsASessionWithItsMovesDriftsGatesAndEnd) {
    // Times may repeat but not fall: the second pose and the first checkpoint share 5.200, and two
    // of the ad lines share 8.300.
    const std::string text =
        kSession + pose("5.000", -153, "walking") + pose("5.200", -150) +
        R"({"details":{"chain":"Level4 Objective1","live":"Checkpoint1"},"kind":"checkpoint","t":"5.200"})"
        "\n" +
        R"({"details":{"vehicle":"PlayerCar"},"kind":"drift start","t":"5.300"})"
        "\n" +
        pose("5.400", -140) +
        R"({"details":{"points":78,"vehicle":"PlayerCar"},"kind":"drift banked","t":"6.000"})"
        "\n" +
        R"({"details":{"vehicle":"PlayerCar"},"kind":"drift start","t":"6.500"})"
        "\n" +
        R"({"details":{"vehicle":"PlayerCar"},"kind":"drift crash","t":"6.700"})"
        "\n" +
        R"({"details":{"chain":"Level4 Objective1","live":"Checkpoint2"},"kind":"checkpoint","t":"7.000"})"
        "\n" +
        R"({"details":{"chain":"Level4 Objective1","live":""},"kind":"checkpoint","t":"8.000"})"
        "\n" +
        R"({"details":{"from":0,"to":10},"kind":"coins","t":"8.100"})"
        "\n" +
        R"({"details":{"panel":"Complete"},"kind":"panel shown","t":"8.200"})"
        "\n" +
        R"({"details":{"action":"request","format":"interstitial","request":7,"unit":"u"},"kind":"ad","t":"8.250"})"
        "\n" +
        R"({"details":{"action":"opened","format":"interstitial","request":7,"unit":"u"},"kind":"ad","t":"8.300"})"
        "\n" +
        R"({"details":{"action":"reward_granted","rewardCode":25},"kind":"ad","t":"8.300"})"
        "\n" +
        R"({"details":{"adRequests":5,"coinsAfter":10,"coinsBefore":0,"drifts":1,"played":"9.000","result":"complete"},"kind":"summary","t":"9.000"})"
        "\n";
    const std::vector<SessionRecord> sessions = read(text);
    ASSERT_EQ(sessions.size(), 1u);
    const SessionRecord& run = sessions.front();
    EXPECT_EQ(run.level, 4);
    EXPECT_EQ(run.timeLimit, 60);
    ASSERT_EQ(run.poses.size(), 3u);
    EXPECT_FALSE(run.poses[0].driving);
    EXPECT_TRUE(run.poses[1].driving);
    // A start opens a drift and the next banked or crash line closes it: 5.3 to 6.0 with 78
    // points, then 6.5 to 6.7 as a crash.
    ASSERT_EQ(run.drifts.size(), 2u);
    EXPECT_EQ(run.drifts[0].points, 78);
    EXPECT_DOUBLE_EQ(*run.drifts[0].end, 6.0);
    EXPECT_TRUE(run.drifts[1].crashed);
    // Reaching the chain is no pass; moving on from a gate, or past the last, is.
    ASSERT_EQ(run.checkpointPasses.size(), 2u);
    // Three checkpoint lines give two passes: the line at 7.0 moves from gate 1 to gate 2, and the
    // empty live name at 8.0 closes gate 2.
    EXPECT_EQ(run.checkpointPasses[1].number, 2);
    EXPECT_DOUBLE_EQ(run.checkpointPasses[1].t, 8.0);
    // Taken from the "Complete" panel at 8.200, not from the summary that follows at 9.000.
    EXPECT_EQ(run.completedAt, 8.2);
    ASSERT_EQ(run.ads.size(), 3u);
    // The action decides the kind: "request" is a Request, "opened" a Show, and "reward_granted"
    // falls to Other. The call text joins format and action.
    EXPECT_EQ(run.ads[0].kind, report::AdCallKind::Request);
    EXPECT_EQ(run.ads[1].kind, report::AdCallKind::Show);
    EXPECT_EQ(run.ads[1].call, "interstitial opened");
    EXPECT_EQ(run.ads[2].kind, report::AdCallKind::Other);
    ASSERT_TRUE(run.summary);
    EXPECT_EQ(run.summary->result, "complete");
    EXPECT_DOUBLE_EQ(run.endTime, 9.0);
}

TEST(TimelineReader, EverySessionLineOpensASectionAndARunWithoutSummaryIsPartial) {
    // A last line without its newline is still whole when it parses.
    std::string second = kSession + pose("5.000", -150);
    second.pop_back();
    const std::vector<SessionRecord> sessions =
        read(kSession + pose("5.000", -150) + pose("5.200", -149) + second);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].poses.size(), 2u);
    EXPECT_EQ(sessions[1].poses.size(), 1u);
    EXPECT_EQ(sessions[1].line, 4);
    EXPECT_FALSE(sessions[0].summary);
}

// Each way a timeline can be broken stops the reading at that line, told in one line.
TEST(TimelineReader, ABrokenTimelineNamesTheLine) {
    const std::string old = R"({"details":{"name":"Intro"},"kind":"scene","t":"0.017"})"
                            "\n";
    // The level is absent too, yet the expected error is about the version, so the version has to
    // be judged before the other fields.
    const std::string newer =
        R"({"details":{"mode":"level","version":3},"kind":"session","t":"0.000"})"
        "\n";
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"not JSON", kSession + pose("5.000", 1) + "{\"kind\": pose\n", 3, "not a JSON object"},
        {"cut off", kSession + pose("5.000", 1) + R"({"details":{"x":1)", 3, "cut off"},
        {"an empty line", kSession + "\n" + pose("5.000", 1), 2, "an empty line"},
        {"no session line first", old, 1, "it starts with a 'scene' line"},
        {"another version", newer, 1, "timeline of version 3"},
        {"a pose without its place",
         kSession +
             R"({"details":{"mode":"driving","speed":1,"heading":0,"z":1},"kind":"pose","t":"5.000"})"
             "\n",
         2, "pose: no field 'x'"},
        {"a text for a number",
         kSession + R"({"details":{"from":"ten","to":20},"kind":"coins","t":"5.000"})"
                    "\n",
         2, "coins: field 'from': expected a whole number"},
        {"time as a number",
         kSession + R"({"details":{},"kind":"scene","t":5.0})"
                    "\n",
         2, "field 't'"},
        {"time going back", kSession + pose("5.000", 1) + pose("4.000", 1), 3,
         "time 4.000 is before the line above (5.000)"},
        {"an empty file", "", 1, "the timeline is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read(c.text);
            // This records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const TimelineError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

}  // namespace
