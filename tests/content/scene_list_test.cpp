/*
 * Registers the game's scenes and checks their build order and the boot from the intro to the
 * menu. boot() loads the intro, runs the engine for a given game time and notes each change of
 * active scene with the time it was seen. One test compares that record with the expected screens
 * and waits; another boots and then looks for the objects that must have survived the move from
 * the splash to the menu.
 */
#include "content/scene_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/Data.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "state/SoundManager.h"
#include "support/game_test.h"

namespace {

class SceneListTest : public testing_support::GameTest {
  protected:
    SceneListTest() { content::registerGameScenes(engine); }

    // Every scene change of a run, with the game time it happened at.
    std::vector<std::pair<std::string, double>> boot(double forSeconds) {
        std::vector<std::pair<std::string, double>> changes;
        engine::scenes::loadAsync(content::IntroBuildIndex);
        // Null matches no scene, so the one active at the start is recorded as the first entry.
        const engine::Scene* seen = nullptr;
        engine.runUntil(
            [&] {
                if (&engine::scenes::active() != seen) {
                    seen = &engine::scenes::active();
                    changes.emplace_back(seen->name(), engine::Time::time());
                }
                // The condition is never met on purpose: it watches each step while the engine
                // runs for the full time.
                return false;
            },
            forSeconds, kFrame);
        return changes;
    }
};

TEST_F(SceneListTest, TheScenesStandInBuildOrder) {
    EXPECT_EQ(engine::scenes::buildIndexOf(content::IntroScene), content::IntroBuildIndex);
    EXPECT_EQ(engine::scenes::buildIndexOf(content::SplashScene), content::SplashBuildIndex);
    EXPECT_EQ(engine::scenes::buildIndexOf(content::MenuScene), content::MenuBuildIndex);
    EXPECT_EQ(engine::scenes::buildIndexOf(content::GamePlayScene), content::GamePlayBuildIndex);
    // Indexes count from 0, so the last scene's index plus one is the total. A scene registered
    // after it would fail here.
    EXPECT_EQ(engine::scenes::registeredCount(), content::GamePlayBuildIndex + 1);
}

TEST_F(SceneListTest, TheBootGoesFromIntroThroughSplashToTheMenu) {
    // Eight seconds leave room for the 5.0 and 0.4 second waits and the loads between them.
    const auto changes = boot(8.0);
    ASSERT_EQ(changes.size(), 4u);  // the untitled start, then the three screens
    EXPECT_EQ(changes[1].first, "Intro");
    EXPECT_EQ(changes[2].first, "Splash");
    EXPECT_EQ(changes[3].first, "MenuScene");
    // Waits are measured from the moment the intro appears, so the time its own load takes does
    // not count.
    const double introAt = changes[1].second;
    // Each screen asks for the next after its wait; the load lands a frame or two later.
    EXPECT_NEAR(changes[2].second - introAt, 5.0, 3 * kFrame);
    EXPECT_NEAR(changes[3].second - changes[2].second, 0.4, 3 * kFrame);
}

TEST_F(SceneListTest, TheAudioManagerAndTheRewardDispatcherFromTheSplashLiveOnInTheMenu) {
    // The returned changes are not needed; the run is there to pass through the splash and end in
    // the menu.
    boot(8.0);
    EXPECT_NE(engine::findFirstObjectOfType<Data>(), nullptr);
    ASSERT_TRUE(SoundManager::Instance);
    engine::GameObject* tagged = engine::findWithTag(SoundManager::Tag);
    ASSERT_NE(tagged, nullptr);
    // The same object must be reached by tag and by instance; a second manager would make the two
    // differ.
    EXPECT_EQ(&SoundManager::Instance->gameObject(), tagged);
    // Both channels are in place: music on the manager, effects on its first child.
    SoundManager::Instance->PlayAudio(SoundManager::Instance->menuSound);
    // Played right after the music, so the checks below need both sources sounding at once.
    SoundManager::Instance->PlayOneShotSounds(SoundManager::Instance->click);
    EXPECT_TRUE(tagged->getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(tagged->transform()
                    .child(0)
                    ->gameObject()
                    .getComponent<engine::AudioSource>()
                    ->isPlaying());
}

}  // namespace
