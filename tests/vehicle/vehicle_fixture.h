#pragma once

#include "physics/physics_fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/vehicle/vehicle_template.h"

namespace engine::testing {

// A car from the template on a wide flat ground, with the drag the game gives a
// car it drives.
class VehicleTest : public PhysicsTest {
  protected:
    void SetUp() override {
        buildGround(1500);
        car = &spawnVehicle({0, 0, 0});
        controller = car->getComponent<VehicleController>();
        body = car->getComponent<RigidBody>();
        body->setDrag(0.2f);
        steps(5);
    }
    // Full throttle until the car does `speed` metres per second.
    void reach(float speed) {
        controller->gasInput = 1;
        for (int i = 0; i < 1000 && controller->speed() < speed; ++i) steps(1);
        controller->gasInput = 0;
    }
    float heading() const { return car->transform().eulerAngles().y; }

    GameObject* car = nullptr;
    VehicleController* controller = nullptr;
    RigidBody* body = nullptr;
};

}  // namespace engine::testing
