/*
 * Checks that the scene loader raises its overlay when a load is asked for and lowers it once the
 * new scene is active. Loads take effect on the next frame, so the tests look at the state both
 * before and after frames(1).
 */
#include "platform/scene_loader.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "runtime/engine/log_capture.h"
#include "support/game_test.h"

namespace {

class SceneLoaderTest : public testing_support::GameTest {
  protected:
    SceneLoaderTest() {
        engine.registerScene("Splash", [] { engine::createObject("SplashScreen"); });
        engine.registerScene("MenuScene", [] { engine::createObject("Menu"); });
    }
    // The loader's object is kept across loads; otherwise it would go away with the old scene and
    // the reference the tests hold would dangle.
    engine::SceneLoader& keptLoader() {
        engine::GameObject& loading = engine::createObject("Loading");
        engine::keepAcrossSceneLoads(loading);
        return loading.addComponent<engine::SceneLoader>();
    }
};

TEST_F(SceneLoaderTest, TheOverlayCoversTheLoadUntilTheNewSceneIsIn) {
    engine::SceneLoader& loader = keptLoader();
    loader.loadScene("MenuScene");
    EXPECT_TRUE(loader.overlayShown());
    EXPECT_EQ(loader.requestedScene(), "MenuScene");
    EXPECT_EQ(engine::scenes::active().name(), "Untitled");
    frames(1);
    EXPECT_EQ(engine::scenes::active().name(), "MenuScene");
    EXPECT_FALSE(loader.overlayShown());
}

TEST_F(SceneLoaderTest, AnUnknownSceneLeavesTheOverlayDownAndTheSceneInPlace) {
    engine::LogCapture log;
    engine::SceneLoader& loader = keptLoader();
    loader.loadScene("Nowhere");
    // Checked before any frame runs: the unknown name is turned down within loadScene itself.
    EXPECT_FALSE(loader.overlayShown());
    frames(1);
    EXPECT_EQ(engine::scenes::active().name(), "Untitled");
    EXPECT_TRUE(log.contains("No scene named 'Nowhere'"));
}

}  // namespace
