/*
 * Checks that the intro scene keeps the screen awake, plays its video and moves on to build index
 * 1 after five seconds. The same scene is loaded again for videos shorter than, equal to and
 * longer than that, to show that the video's length has no effect.
 */
#include "state/Introtomanu.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/screen.h"
#include "support/game_test.h"

namespace {

class IntroTest : public testing_support::GameTest {};

TEST_F(IntroTest, TheIntroSwitchesToBuildIndexOneAtFiveSecondsWhateverTheVideoLength) {
    float videoLength = 0;
    engine::VideoPlayer* video = nullptr;
    // Registration order sets the build index: Intro becomes 0 and Splash 1. The scene function
    // reads videoLength at each load, so every round gets its own clip.
    engine.registerScene("Intro", [&] {
        engine::GameObject& screen = engine::createObject("IntroScreen");
        video = &screen.addComponent<engine::VideoPlayer>();
        video->setClip({"intro", videoLength});
        screen.addComponent<Introtomanu>().Intro = *video;
    });
    engine.registerScene("Splash", [] { engine::createObject("SplashScreen"); });

    for (float length : {2.0f, 5.0f, 12.0f}) {
        SCOPED_TRACE(length);
        videoLength = length;
        // Reset in each round, so that NeverSleep below can only come from this round's intro.
        services.screen.setSleepTimeout(engine::Screen::SystemSetting);
        engine::scenes::loadAsync(0);
        frames(1);
        const double started = engine::Time::time();
        EXPECT_TRUE(video->isPlaying());
        EXPECT_EQ(services.screen.sleepTimeout(), engine::Screen::NeverSleep);

        ASSERT_TRUE(engine.runUntil([] { return engine::scenes::active().buildIndex() == 1; }, 20.0,
                                    kFrame));
        // The load is asked for at 5 s and replaces the intro on the next frame.
        EXPECT_NEAR(engine::Time::time() - started, 5.0 + kFrame, 1.5 * kFrame);
    }
}

}  // namespace
