/*
 * Places a vehicle above a tilted ramp and checks where its shadow plane ends up. The component
 * looks downwards for ground on the layers of its mask, sets the plane just above the hit, leans
 * it smoothly with the slope and turns it with the vehicle. With no ground found, the plane hangs
 * at a fixed distance below.
 */
#include "gameplay/CarShadow.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "math/near.h"
#include "runtime/physics/scene_shapes.h"

namespace engine::testing {
namespace {

constexpr int kGroundLayer = 9;

// A vehicle over a ramp tilted 20 degrees about the world's forward axis, on a
// ground layer, with its shadow plane apart from it.
class Shadow : public EngineTest {
  protected:
    static constexpr float kLean = 3e-3f;  // what the smoothing's dead band leaves
    // The ramp's surface normal: the up vector turned by the same 20 degrees as the box.
    const Vector3 slope = Quaternion::euler(0, 0, 20) * Vector3::up();

    Shadow() {
        // Its top face passes through the world origin.
        buildBox({.name = "Ramp",
                  .position = slope * -0.5f,
                  .rotation = Quaternion::euler(0, 0, 20),
                  .size = {40, 1, 40},
                  .layer = kGroundLayer});
        vehicle.transform().setPosition({0, 3, 0});
        vehicle.transform().setEulerAngles({0, 30, 0});
        shadow.ombrePlane = createObject("ShadowPlane").transform();
    }
    GameObject& vehicle = createObject("Vehicle");
    // The vehicle must be declared first, as this initializer uses it.
    CarShadow& shadow = vehicle.addComponent<CarShadow>();
    Transform& plane() { return *shadow.ombrePlane; }
};

TEST_F(Shadow, ThePlaneLiesJustAboveTheGroundBelowLeaningWithItAndTurnedWithTheVehicle) {
    // Two seconds' worth of frames let the smoothed lean settle before it is compared.
    frames(120);
    EXPECT_NEAR(plane().position().y, 0.06f, 1e-4f);
    EXPECT_TRUE(test::near(plane().up(), slope, kLean));
    // The heading of 30 degrees is applied first and the tilt second; the other order would turn
    // the slope as well.
    const Vector3 forwardOnSlope = Quaternion::fromToRotation(Vector3::up(), slope) *
                                   (Quaternion::euler(0, 30, 0) * Vector3::forward());
    EXPECT_TRUE(test::near(plane().forward(), forwardOnSlope, kLean));
}

TEST_F(Shadow, OverEmptySpaceThePlaneHangsTheFullRayBelowAndKeepsItsLastLean) {
    frames(120);
    const Vector3 lean = plane().up();
    // Far beyond the 40-wide ramp, so nothing lies below. The plane is then expected at 40 - 18.94
    // = 21.06.
    vehicle.transform().setPosition({500, 40, 0});
    frames(2);
    EXPECT_NEAR(plane().position().y, 40 - 18.94f, 1e-4f);
    EXPECT_TRUE(test::near(plane().up(), lean, kLean));
}

TEST_F(Shadow, GroundOutsideTheLayerMaskCastsNoShadow) {
    shadow.layerMask = layers::maskOf(kGroundLayer + 1);
    frames(2);
    EXPECT_NEAR(plane().position().y, 3 - 18.94f, 1e-4f);
    EXPECT_TRUE(test::near(plane().up(), Vector3::up()));
}

}  // namespace
}  // namespace engine::testing
