/*
 * Drives the sound manager through scene loads and direct calls, then checks what its two audio
 * sources are left doing. Music is read from the source on the manager's own object and effects
 * from the one on its `resource` object, so each can be checked apart from the other. Clips are
 * compared by name, and `playCount()` tells a clip that kept playing from one that was started
 * again.
 */
#include "state/SoundManager.h"

#include <gtest/gtest.h>

#include "content/scene_builders.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "support/game_test.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

class SoundManagerTest : public testing_support::GameTest {
  protected:
    void loadScene(int index) {
        // The load is asynchronous: without the frame, a test could reach for `Instance` before
        // the scene has built it.
        engine::scenes::loadAsync(index);
        frames(1);
    }
    AudioSource& music() { return *SoundManager::Instance->getComponent<AudioSource>(); }
    AudioSource& effects() {
        return *SoundManager::Instance->resource->getComponent<AudioSource>();
    }
};

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndTheFirstPlaysOn) {
    SoundManager* first = nullptr;
    engine.registerScene("Splash", [&] { first = &content::buildSoundManager(); });
    // The second manager carries the erase switch, so any start-up work it did before removing
    // itself would show as lost coins.
    engine.registerScene("MenuScene", [] { content::buildSoundManager().isDeletePrefs = true; });
    prefs.setInt("COINSEARNED", 250);

    loadScene(0);
    SoundManager::Instance->PlayAudio(SoundManager::Instance->menuSound);
    loadScene(1);
    frames(1);

    EXPECT_EQ(SoundManager::Instance.get(), first);
    EXPECT_EQ(engine::findAllWithTag(SoundManager::Tag).size(), 1u);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip().name, SoundManager::Instance->menuSound.name);
    // `isPlaying()` would also hold after a restart; a count of 1 shows that the second scene
    // never touched the music.
    EXPECT_EQ(music().playCount(), 1);
    // The removed manager did nothing else: its erase switch never ran.
    EXPECT_EQ(prefs.getInt("COINSEARNED", 0), 250);
}

TEST_F(SoundManagerTest, TheEraseSwitchClearsTheStoreWhenTheManagerIsCreated) {
    for (bool erase : {false, true}) {
        SCOPED_TRACE(erase);
        prefs.setInt("COINSEARNED", 250);
        engine::Template manager{"SoundManager", [&](GameObject&) {
                                     // Set inside the build function, so the switch is in place
                                     // when the manager is created.
                                     content::buildSoundManager().isDeletePrefs = erase;
                                 }};
        engine::instantiate(manager, {}, engine::Quaternion::identity());
        EXPECT_EQ(prefs.hasKey("COINSEARNED"), !erase);
        // Removed at once, or the next pass would create its manager beside a living one and see
        // it remove itself as a duplicate.
        engine::destroyImmediate(*engine::findWithTag(SoundManager::Tag));
    }
}

TEST_F(SoundManagerTest, TheTimerKeepsHalfVolumeAndLoopingThroughClicksUntilTurnedOff) {
    engine.registerScene("Splash", [] { content::buildSoundManager(); });
    loadScene(0);
    SoundManager& manager = *SoundManager::Instance;
    manager.PlayAudio(manager.BgSound);

    manager.PlayTimmerSound();
    EXPECT_EQ(effects().clip().name, manager.timer.name);
    EXPECT_FALSE(music().isPlaying());

    // The click takes over the timer's source and replaces its clip, but inherits the 0.5 volume
    // and the looping.
    manager.PlayOneShotSounds(manager.click);
    seconds(1.0);  // well past the click's length: looping holds it
    EXPECT_EQ(effects().clip().name, manager.click.name);
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_FLOAT_EQ(effects().volume(), 0.5f);
    EXPECT_TRUE(effects().loop());

    manager.OffPlayTimmerSound();
    EXPECT_FALSE(effects().isPlaying());
    EXPECT_FLOAT_EQ(effects().volume(), 1.0f);
    EXPECT_FALSE(effects().loop());
}

TEST_F(SoundManagerTest, EffectsCutEachOtherAndTheFailJingleStopsTheMusic) {
    engine.registerScene("Splash", [] { content::buildSoundManager(); });
    loadScene(0);
    SoundManager& manager = *SoundManager::Instance;
    manager.PlayAudio(manager.menuSound);
    manager.PlayAudio(manager.BgSound);
    EXPECT_EQ(music().clip().name, manager.BgSound.name);
    EXPECT_EQ(music().playCount(), 2);

    manager.PlayOneShotSounds(manager.click);
    manager.PlayOneShotSounds(manager.click);
    EXPECT_EQ(effects().playCount(), 2);  // the second click starts over
    EXPECT_TRUE(music().isPlaying());

    manager.PlayOneShotSoundsFail(manager.levelFail);
    EXPECT_EQ(effects().clip().name, manager.levelFail.name);
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_FALSE(music().isPlaying());
}

}  // namespace
