/*
 * Checks how audio sources and video players keep time as playback runs, pauses, loops or is
 * disabled. Tests start a short clip, advance the engine by seconds, and look at isPlaying or the
 * playback position on either side of the moment the clip should end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/video.h"
#include "support/game_test.h"

namespace {

using engine::AudioSource;

class MediaPlayerTest : public testing_support::GameTest {
  protected:
    AudioSource& source = engine::createObject("Speaker").addComponent<AudioSource>();
};

TEST_F(MediaPlayerTest, AClipEndsAfterItsLengthOfRealTimeUnlessItLoops) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        source.setClip({"jingle", 1.0f});
        source.setLoop(looping);
        engine::Time::setTimeScale(0);  // audio does not follow game time
        source.play();
        seconds(0.9);
        EXPECT_TRUE(source.isPlaying());
        // In total 1.1 s have passed, beyond the 1 s clip, so only the looping source still plays.
        seconds(0.2);
        EXPECT_EQ(source.isPlaying(), looping);
        engine::Time::setTimeScale(1);
    }
}

TEST_F(MediaPlayerTest, ASourceThatIsNotRunningPlaysNothingAndDisablingStopsIt) {
    source.setClip({"click", 0.2f});
    source.play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // The play() on the disabled source is not counted.
    EXPECT_EQ(source.playCount(), 1);

    source.setEnabled(true);
    source.setClip({});
    source.play();
    EXPECT_FALSE(source.isPlaying());  // no clip
}

TEST_F(MediaPlayerTest, TheListenerPauseHoldsSourcesWhereTheyAre) {
    source.setClip({"menu_theme", 2.0f});
    source.play();
    seconds(0.5);
    services.listener.setPaused(true);
    seconds(3.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 0.02);
    services.listener.setPaused(false);
    // The 3 s under the pause do not count: 0.5 s played before it plus 1.6 s now makes 2.1 s,
    // just past the 2 s clip.
    seconds(1.6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MediaPlayerTest, VolumesAreHeldWithinZeroAndOne) {
    // Of the three values only 0.25 passes unchanged; -0.5 is held at 0 and 3 at 1.
    for (float asked : {-0.5f, 0.25f, 3.0f}) {
        source.setVolume(asked);
        services.listener.setVolume(asked);
        const float expected = std::clamp(asked, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(source.volume(), expected);
        EXPECT_FLOAT_EQ(engine::audioListener().volume(), expected);
    }
}

TEST_F(MediaPlayerTest, AVideoPlaysItsClipOnceAndIsNotHeldByTheListener) {
    auto& video = engine::createObject("Screen").addComponent<engine::VideoPlayer>();
    video.setClip({"intro", 3.0f});
    video.play();
    services.listener.setPaused(true);
    seconds(2.9);
    EXPECT_TRUE(video.isPlaying());
    // The clip ends at 3.1 s although the listener is still paused.
    seconds(0.2);
    EXPECT_FALSE(video.isPlaying());
}

}  // namespace
