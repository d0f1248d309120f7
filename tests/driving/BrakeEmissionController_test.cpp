/*
 * Drives a real vehicle's brake input and reads the result off a material, which is the only thing
 * the brake light component writes that these tests check. The fixture wires the component to the
 * car's controller and the material before the first frame, so each test only sets input and runs
 * frames.
 */
#include "driving/BrakeEmissionController.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "runtime/vehicle/vehicle_template.h"

namespace engine::testing {
namespace {

class BrakeLights : public EngineTest {
  protected:
    BrakeLights() {
        lights.carController = car.getComponent<VehicleController>();
        lights.emissionMaterial = material;
    }
    bool glowing() const { return material->isKeywordEnabled("_EMISSION"); }

    GameObject& car = spawnVehicle({0, 0, 0});
    VehicleController& controller = *car.getComponent<VehicleController>();
    BrakeEmissionController& lights = car.addComponent<BrakeEmissionController>();
    std::shared_ptr<Material> material = std::make_shared<Material>("BrakeLight");
};

TEST_F(BrakeLights, GlowWhileBrakingAndGoDarkOnceOnRelease) {
    controller.brakeInput = 0.4f;
    frames(2);
    EXPECT_TRUE(glowing());
    EXPECT_EQ(material->emissionLighting(), EmissionLighting::Realtime);
    controller.brakeInput = 0.0f;
    frames(1);
    EXPECT_FALSE(glowing());
    // Release writes EmissiveIsBlack, which differs from the None of a material that was never
    // touched.
    EXPECT_EQ(material->emissionLighting(), EmissionLighting::EmissiveIsBlack);
    // Without the brake the material is left to others from then on.
    material->enableKeyword("_EMISSION");
    frames(5);
    EXPECT_TRUE(glowing());
}

TEST_F(BrakeLights, AreLeftAloneWhileTheControllerIsDisabled) {
    // Only the vehicle controller is disabled; the light component still runs and must ignore full
    // brake.
    controller.setEnabled(false);
    controller.brakeInput = 1.0f;
    frames(2);
    EXPECT_FALSE(glowing());
    EXPECT_EQ(material->emissionLighting(), EmissionLighting::None);
}

}  // namespace
}  // namespace engine::testing
