// Sessions played one after another in one process, as the benchmarks, QA's
// scripted runs and the HUD's Restart do: nothing of one may reach the next.
#include <gtest/gtest.h>

#include <string>

#include "app/headless.h"
#include "platform/engine/log.h"
#include "preferences/temp_folder.h"

namespace {

using engine::testing::TempFolder;

struct Played {
    int exitCode;
    std::string timeline;
};

Played play(const TempFolder& folder, const std::string& name, HeadlessOptions options) {
    options.enabled = true;
    options.dataDir = (folder / (name + "-save")).string();
    options.timelineFile = (folder / (name + ".jsonl")).string();
    const int code = runHeadless(options);
    return {code, engine::testing::readBytes(options.timelineFile)};
}

TEST(RepeatedSession, ALaterSessionInTheSameProcessPlaysExactlyLikeTheFirst) {
    engine::log::setEnabled(false);
    const TempFolder folder;
    HeadlessOptions level;
    level.level = 4;
    level.autoplay = true;
    HeadlessOptions freeRun;
    freeRun.free = true;
    freeRun.autoplay = true;
    freeRun.seconds = 20;

    const Played first = play(folder, "first", level);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(play(folder, "between", freeRun).exitCode, 0);
    const Played again = play(folder, "again", level);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.timeline == first.timeline) << "the timelines differ";
    engine::log::setEnabled(true);
}

}  // namespace
