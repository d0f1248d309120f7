#include <gtest/gtest.h>

#include "physics/physics_fixture.h"
#include "platform/character.h"
#include "platform/touch_controls.h"
#include "runtime/character/character_template.h"
#include "runtime/input/touch_controls_stand_in.h"
#include "runtime/physics/scene_shapes.h"

namespace engine::testing {
namespace {

class CharacterTest : public PhysicsTest {
  protected:
    void SetUp() override {
        buildGround(200);
        character = &spawnCharacter({0, 0, 0});
        // Lets the character settle, since the jump test needs it grounded before its first input.
        steps(10);
    }
    TouchControlsStandIn touch;
    // Declared after touch, which it refers to, so it is built later and destroyed earlier.
    ServiceInstall<TouchControls> installTouch{touch};
    GameObject* character = nullptr;
};

TEST_F(CharacterTest, WalksWhereTheJoystickPointsRelativeToTheCamera) {
    GameObject& camera = createObject("Camera");
    camera.transform().setRotation(Quaternion::euler(20, 90, 0));  // looking along +x, a bit down
    character->getComponent<CharacterInput>()->cameraTransform = Ref<Transform>(camera.transform());
    touch.setAxis(TouchControls::kVertical, 1);
    steps(100);
    const Vector3 at = character->transform().position();
    // 100 steps make 2 s: 8 m at full speed, less 0.4 m lost in the run-up.
    EXPECT_NEAR(at.x, 7.6f, 0.2f);  // 4 m/s after a 0.2 s run-up
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    EXPECT_NEAR(at.y, 0.0f, 0.02f);
    EXPECT_GT(dot(character->transform().forward(), Vector3::right()), 0.99f);  // faces its way
    EXPECT_GT(character->transform().up().y, 0.999f);                           // and stays upright
}

TEST_F(CharacterTest, DisablingThePlayerInputStopsTheCharacter) {
    touch.setAxis(TouchControls::kHorizontal, 1);
    steps(50);
    character->getComponent<CharacterInput>()->setEnabled(false);
    steps(50);
    const Vector3 stopped = character->transform().position();
    steps(50);
    EXPECT_LT(distance(stopped, character->transform().position()), 0.01f);
    // Shows that it had walked at all; otherwise standing still throughout would pass.
    EXPECT_GT(stopped.x, 2.0f);
}

TEST_F(CharacterTest, JumpsOnlyFromTheGround) {
    auto& walker = *character->getComponent<ThirdPersonCharacter>();
    ASSERT_TRUE(walker.isGrounded());
    touch.setAxis(TouchControls::kJump, 1);
    steps(10);
    EXPECT_GT(character->transform().position().y, 0.5f);
    EXPECT_FALSE(walker.isGrounded());
    // The button stays held through the loop, which outlasts the first jump. A second jump in
    // mid-air would push the peak well above 5² / (2 × 9.81) = 1.27 m.
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        highest = std::max(highest, character->transform().position().y);
    }
    // One jump of 5 m/s rises about 1.3 m; holding the button jumps again only after landing.
    EXPECT_NEAR(highest, 1.27f, 0.1f);
}

}  // namespace
}  // namespace engine::testing
