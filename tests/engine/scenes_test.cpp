/*
 * Drives scene loads by index and by name through the frame loop. A load is requested by the call
 * and carried out at the next frame, where the old scene's objects go away together with their
 * delayed calls unless they were kept across loads. A request for an unknown scene fails at once
 * and leaves the active scene as it was.
 */
#include "platform/engine/scenes.h"
#include "engine_fixture.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

struct Counter : Behaviour {
    int* calls;
    explicit Counter(int* c) : calls(c) {}
    void onStart() override {
        invoke("count", 1.0f, [this] { ++*calls; });
    }
};

TEST_F(EngineTest, SceneLoadDropsTheOldScenesCallsButKeepsSurvivors) {
    int sceneCalls = 0;
    int keptCalls = 0;
    Ref<GameObject> kept;
    Ref<GameObject> local;
    engine.registerScene("Splash", [&] {
        GameObject& manager = createObject("SoundManager");
        manager.addComponent<Counter>(&keptCalls);
        keepAcrossSceneLoads(manager);
        kept = manager;
        GameObject& screen = createObject("Splash");
        screen.addComponent<Counter>(&sceneCalls);
        local = screen;
    });
    engine.registerScene("MenuScene", [] { createObject("Menu"); });
    // Indices follow the order of registration: Splash is 0, MenuScene is 1.
    EXPECT_EQ(scenes::buildIndexOf("MenuScene"), 1);

    scenes::loadAsync(0);
    frames(1);
    auto load = scenes::loadAsync("MenuScene");
    EXPECT_FALSE(load->done);
    EXPECT_EQ(scenes::active().name(), "Splash");  // replaced only at the next frame
    frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(scenes::active().buildIndex(), 1);
    // Both counters wait one second, so the splash screen's call would have fired by now had it
    // outlived its scene.
    seconds(2.0);
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_EQ(sceneCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_NE(findByName("Menu"), nullptr);
}

TEST_F(EngineTest, LoadingAnUnknownSceneFailsWithAnError) {
    LogCapture log;
    auto byName = scenes::loadAsync("Nowhere");
    auto byIndex = scenes::loadAsync(4);
    EXPECT_TRUE(byName->failed);
    EXPECT_TRUE(byIndex->failed);
    EXPECT_TRUE(log.contains("No scene named 'Nowhere'"));
    frames(1);
    // No scene was loaded in this test, and -1 is the index that stands for that.
    EXPECT_EQ(scenes::active().buildIndex(), -1);
}

}  // namespace
}  // namespace engine::testing
