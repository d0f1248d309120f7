// The sound of the window through SDL's dummy device: voices follow the
// scene's audio sources, and a clip with no sound says so once.
#include <SDL.h>

#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "runtime/engine/log_capture.h"
#include "runtime/window/audio_mixer.h"
#include "runtime/window/generated_sounds.h"
#include "support/game_test.h"

namespace {

// The mixer is opened in the constructor, where googletest's ASSERT macros cannot be used, so
// SetUp checks the result and prints the reason for a failure.
class Mixer : public testing_support::GameTest {
  protected:
    Mixer() {
        // Must come before the mixer opens, since SDL reads the driver name when its audio starts.
        // The 1 overwrites a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = engine::AudioMixer::open("", error);
    }
    void SetUp() override { ASSERT_TRUE(mixer) << error; }

    engine::AudioSource& source(const char* clip, float length) {
        auto& made = engine::createObject("Speaker").addComponent<engine::AudioSource>();
        made.setClip({clip, length});
        return made;
    }

    std::string error;
    std::unique_ptr<engine::AudioMixer> mixer;
};

TEST_F(Mixer, APlayingSourceHasAVoiceUntilItStops) {
    engine::AudioSource& click = source("button_click", 0.15f);
    click.play();
    // Voices are brought in line with the sources here, so each play or stop is followed by a sync
    // before the count is read.
    mixer->sync();
    EXPECT_EQ(mixer->voiceCount(), 1);
    click.play();  // a restart is a new voice, not a second one
    mixer->sync();
    EXPECT_EQ(mixer->voiceCount(), 1);
    click.stop();
    mixer->sync();
    EXPECT_EQ(mixer->voiceCount(), 0);
}

TEST_F(Mixer, AClipWithoutASoundPlaysSilentAndSaysSoOnce) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // Each round makes a new source with the same clip, so the single message has to be tied
        // to the clip and not to the source.
        source("mystery", 1.0f).play();
        mixer->sync();
    }
    EXPECT_EQ(mixer->voiceCount(), 0);
    int lines = 0;
    for (const engine::LogLine& line : log.lines()) {
        if (line.text.find("no sound for the clip 'mystery'") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST(GeneratedSounds, TheGameClipsHaveStandInsAndStayInRange) {
    for (const char* clip : {"button_click", "Coins", "checkpoint_collect", "level_complete",
                             "level_fail", "countdown_tick", "menu_theme", "DriftGood"}) {
        const std::optional<std::vector<float>> sound = engine::generatedSound(clip, 48000);
        ASSERT_TRUE(sound) << clip;
        EXPECT_FALSE(sound->empty()) << clip;
        // ASSERT ends the test at the first sample out of range instead of reporting thousands.
        for (float sample : *sound) ASSERT_LE(std::abs(sample), 1.0f) << clip;
    }
    // A name without a generated sound gives an empty optional, not an empty list of samples.
    EXPECT_FALSE(engine::generatedSound("studio_intro", 48000));
}

}  // namespace
