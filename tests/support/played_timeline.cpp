/*
 * Plays one headless autopilot session into a folder a test names, then reads the timeline it
 * left, either as raw lines or as parsed records. The path playTimeline returns is what both
 * readers take, so one session can be read several times. Static game values are reset before the
 * run, because sessions in one process share them.
 */
#include "support/played_timeline.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/headless.h"
#include "app/report/timeline_reader.h"
#include "driving/DriftCanvasManager.h"
#include "gameplay/GameControl.h"
#include "gameplay/TimeController.h"

namespace testing_support {
namespace {

// The game keeps a few values for the whole process; a session in a test
// starts from them as a fresh process would.
void resetProcessWideState() {
    GameControl::accelFwd = GameControl::accelBack = GameControl::steerAmount = 0.0f;
    GameControl::shift = GameControl::brake = GameControl::driving = GameControl::jump = false;
    TimeController::isTimeOver = TimeController::isGamePaused = false;
    DriftCanvasManager::COINS = 0;
}

}  // namespace

std::filesystem::path playTimeline(const std::filesystem::path& folder, int level,
                                   std::optional<double> seconds) {
    std::filesystem::create_directories(folder);
    resetProcessWideState();
    HeadlessOptions options;
    options.enabled = true;
    options.autoplay = true;
    options.seed = 11;
    // Level 0 selects free mode and still passes 1 as the level; level 3 gives free = false and
    // level = 3.
    options.free = level == 0;
    options.level = level == 0 ? 1 : level;
    options.seconds = seconds;
    options.dataDir = (folder / "save").string();
    options.timelineFile = (folder / "timeline.jsonl").string();
    EXPECT_EQ(runHeadless(options), 0) << "the autopilot did not finish the session";
    return options.timelineFile;
}

std::vector<std::string> linesOfKind(const std::filesystem::path& timeline,
                                     const std::string& kind) {
    std::ifstream in(timeline);
    std::vector<std::string> lines;
    // The closing quote is part of the mark, so asking for "lap" does not also match "laps".
    const std::string mark = "\"kind\":\"" + kind + "\"";
    for (std::string line; std::getline(in, line);) {
        if (line.find(mark) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::vector<report::SessionRecord> readBack(const std::filesystem::path& timeline) {
    std::ifstream in(timeline);
    return report::readTimeline(in);
}

}  // namespace testing_support
