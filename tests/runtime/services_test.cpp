/*
 * Checks the engine's service access with nothing installed and with nested installs. Without an
 * install, each write is dropped and reads give fixed neutral answers, so callers need no null
 * checks.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/screen.h"
#include "runtime/device/screen_stand_in.h"

namespace engine::testing {
namespace {

TEST_F(EngineTest, WithNothingInstalledEveryServiceAnswersNeutrallyAndDropsWrites) {
    screen().setSleepTimeout(Screen::NeverSleep);
    audioListener().setVolume(0);
    audioListener().setPaused(true);
    application().quit();
    analytics().initialize();
    analytics().progressionEvent(ProgressionStatus::Start, "challange", 1);

    EXPECT_EQ(screen().sleepTimeout(), Screen::SystemSetting);
    EXPECT_DOUBLE_EQ(screen().refreshRate(), 60);
    EXPECT_FLOAT_EQ(audioListener().volume(), 1);
    EXPECT_FALSE(audioListener().paused());
    EXPECT_EQ(application().internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(EngineTest, AnInstallLastsForItsGuardAndPutsBackTheServiceBefore) {
    ScreenStandIn outer;
    ScreenStandIn inner;
    ServiceInstall<Screen> outerInstall(outer);
    {
        ServiceInstall<Screen> innerInstall(inner);
        EXPECT_EQ(&screen(), &inner);
    }
    EXPECT_EQ(&screen(), &outer);
}

}  // namespace
}  // namespace engine::testing
