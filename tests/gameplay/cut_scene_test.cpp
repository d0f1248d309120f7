/*
 * Checks a trigger that plays a timeline when the player enters, and the camera view distance it
 * picks from the device's memory. The fixture overrides the memory size, builds the trigger with a
 * hidden timeline, and calls the trigger's handler directly with a tagged visitor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "gameplay/Entertocutscene.h"
#include "gameplay/level_scene_fixture.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "runtime/device/system_memory.h"

namespace engine::testing {
namespace {

class CutScene : public LevelSceneTest {
  protected:
    static constexpr double kLength = 5.0;

    // 3000 MB falls in the band from 2501 to 3500, which is why the far plane is expected back at
    // 200 after the scene.
    CutScene() { overrideSystemMemorySize(3000); }
    // The override lives outside the fixture, so it is cleared here to keep it from reaching later
    // tests.
    ~CutScene() override { overrideSystemMemorySize(std::nullopt); }

    void startWithTrigger() {
        startLevel("free", 0, 1, [this] {
            GameObject& trigger = createObject("CutSceneTrigger");
            trigger.addComponent<BoxCollider>().setTrigger(true);
            Entertocutscene& added = trigger.addComponent<Entertocutscene>();
            added.Trigergameobject = trigger;
            added.Timeline = createObject("Timeline");
            added.Timeline->setActive(false);
            // The director is a child of the hidden timeline object, so it becomes active only
            // when the trigger shows the timeline.
            added.Director = createObject("Director", &added.Timeline->transform())
                                 .addComponent<TimelinePlayer>();
            added.Director->setDuration(kLength);
            cutScene = added;
        });
    }
    void enter(const char* tag) {
        GameObject& visitor = createObject("Visitor");
        visitor.setTag(tag);
        cutScene->onTriggerEnter(visitor.addComponent<BoxCollider>());
    }

    Ref<Entertocutscene> cutScene;
};

TEST_F(CutScene, ThePlayerStartsItOnceWithTheHudAwayAndTheViewDrawnShort) {
    startWithTrigger();
    enter("Vehicle");
    EXPECT_FALSE(shown(cutScene->Timeline));

    // Time is frozen first, so the check for 1 proves that the start of the scene sets the scale.
    Time::setTimeScale(0.0f);
    enter("Player");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown(cutScene->Timeline));
    EXPECT_TRUE(cutScene->Director->isPlaying());
    EXPECT_EQ(scene.tpsCamera->farClipPlane(), 30.0f);
    EXPECT_FALSE(shown(scene.navigationCanvas));

    // The scene is still up at 4.05 s and gone at 4.15 s, so it ends before the director's full 5
    // s.
    seconds(kLength - 0.95);
    EXPECT_TRUE(shown(cutScene->Timeline));
    seconds(0.1);
    EXPECT_FALSE(shown(cutScene->Timeline));
    EXPECT_EQ(scene.tpsCamera->farClipPlane(), 200.0f);
    EXPECT_TRUE(shown(scene.navigationCanvas));
    EXPECT_FALSE(cutScene->gameObject().activeSelf());
}

TEST_F(CutScene, TheViewDistanceFollowsTheDevicesMemory) {
    struct Case {
        int megabytes;
        int far;
    };
    startWithTrigger();
    // The pairs sit on both sides of each limit: 3501 gives 250 but 3500 gives 200, so a limit
    // itself belongs to the lower band. getFar has to read the memory size on each call for this
    // loop to work.
    for (const Case& c : {Case{4096, 250}, Case{3501, 250}, Case{3500, 200}, Case{2501, 200},
                          Case{2500, 150}, Case{1201, 150}, Case{1200, 100}, Case{512, 100}}) {
        overrideSystemMemorySize(c.megabytes);
        EXPECT_EQ(cutScene->getFar(), c.far) << c.megabytes;
    }
}

}  // namespace
}  // namespace engine::testing
