/*
 * Checks what accompanies a moving car: the particle systems its wheels create and switch, and the
 * camera that trails it. The wheel tests give the controller its settings before asking a wheel to
 * generate particles, because the wheel builds one object for each ground material in them.
 * Sliding on a named ground then decides which of those objects emits. The camera test copies
 * distances from a settings component on the car and measures the rig after one frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/rendering/particle_system.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_camera_settings.h"
#include "vehicle/vehicle_fixture.h"

namespace engine::testing {
namespace {

// Made emitting: the wheel must switch it off.
Template smokeTemplate(const char* name) {
    return {name, [](GameObject& root) { root.addComponent<ParticleSystem>(); }};
}

class WheelEffectsTest : public VehicleTest {
  protected:
    // Builds new settings on each call, so a test can alter one set without touching the set
    // already in use.
    std::shared_ptr<VehicleSettings> twoMaterials() {
        auto settings = std::make_shared<VehicleSettings>();
        settings->groundMaterials = {
            {.physicsMaterial = "Asphalt", .groundParticles = smokeTemplate("Smoke")},
            {.physicsMaterial = "Grass",
             .sidewaysGrip = 0.7f,
             .groundParticles = smokeTemplate("Dust")},
        };
        return settings;
    }
    WheelCollider& rearRight() { return *controller->rearRightWheel; }
};

TEST_F(WheelEffectsTest, EachCallMakesOneParticleObjectPerGroundMaterial) {
    controller->settings = twoMaterials();
    rearRight().GenrateWheelParticals();
    ASSERT_EQ(rearRight().particles().size(), 2u);
    for (const auto& particles : rearRight().particles()) {
        EXPECT_EQ(particles.object->transform().parent(), &rearRight().transform());
        EXPECT_EQ(particles.object->transform().localPosition(), Vector3{});
        EXPECT_FALSE(particles.object->getComponent<ParticleSystem>()->isEmitting());
    }
    // The handle points to the object made last, which belongs to the second material.
    EXPECT_EQ(rearRight().emissionHandle()->gameObject().name(), "Dust");
    // A second call adds to the list and does not replace it: two objects become four.
    rearRight().GenrateWheelParticals();
    EXPECT_EQ(rearRight().particles().size(), 4u);

    auto off = twoMaterials();
    off->useParticleEffects = false;
    controller->settings = off;
    controller->rearLeftWheel->GenrateWheelParticals();
    EXPECT_TRUE(controller->rearLeftWheel->particles().empty());
}

TEST_F(WheelEffectsTest, TheGroundsParticlesEmitWhileTheWheelSlides) {
    controller->settings = twoMaterials();
    // The ground's material name selects the entry in the settings. Grass is the second one, so
    // index 1 below must emit and index 0 must stay off.
    findByName("Ground")->getComponent<BoxCollider>()->setMaterial({.name = "Grass"});
    rearRight().GenrateWheelParticals();
    const auto& smoke = *rearRight().particles()[0].object->getComponent<ParticleSystem>();
    const auto& dust = *rearRight().particles()[1].object->getComponent<ParticleSystem>();
    reach(18);
    // Speed alone raises no dust; the slide further down is what starts it.
    EXPECT_FALSE(dust.isEmitting());
    controller->steerInput = 0.6f;
    controller->handbrakeInput = 1;
    steps(30);
    ASSERT_TRUE(controller->isSliding());
    EXPECT_TRUE(dust.isEmitting());
    EXPECT_FALSE(smoke.isEmitting());
}

TEST_F(VehicleTest, TheChaseCameraTakesTheTargetsSettingsAndFollowsBehind) {
    auto& settings = *car->getComponent<VehicleCameraSettings>();
    settings.distance = 8;
    settings.height = 3;
    GameObject& rig = createObject("VehicleCamera");
    auto& camera = rig.addComponent<ChaseCamera>();
    camera.setTarget(car);
    EXPECT_EQ(camera.distance, 8.0f);
    frames(1);
    const Vector3 offset = rig.transform().position() - car->transform().position();
    // The car faces along +z, so a camera 8 behind it has a z offset of -8.
    EXPECT_NEAR(offset.z, -8.0f, 0.05f);
    EXPECT_NEAR(offset.y, 3.0f, 0.05f);
    EXPECT_GT(dot(rig.transform().forward(), car->transform().forward()), 0.9f);

    settings.distance = 5;
    settings.setEnabled(false);
    camera.setTarget(car);  // disabled settings are not taken...
    EXPECT_EQ(camera.distance, 8.0f);
    settings.applyNow();  // ...unless handed over by hand
    EXPECT_EQ(camera.distance, 5.0f);
}

}  // namespace
}  // namespace engine::testing
