/*
 * Runs one busy physics scene several times and requires equal inputs to give bit-identical
 * motion. Each run builds its own engine, feeds the car's controls from the step number and folds
 * the state of the bodies into one hash after every step. Since nothing but the steering value
 * varies between runs, a differing hash for equal steering means that the simulation itself
 * diverged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/engine/objects.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/engine/engine.h"
#include "runtime/physics/scene_shapes.h"
#include "runtime/vehicle/vehicle_template.h"

namespace engine::testing {
namespace {

// Running hash over the raw bits of floats. Each byte is mixed in by xor and then multiply, so the
// order of the values matters as well as the values.
class PoseHash {
  public:
    void add(float value) {
        std::uint32_t bits;
        // Copying the bits avoids any rounding or tolerance: even 0.0 and -0.0 count as different.
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3ULL;
        }
    }
    void add(Vector3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(Quaternion q) {
        add(q.x);
        add(q.y);
        add(q.z);
        add(q.w);
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A car driven through a scripted lap into a crate stack, with balls raining on
// it, in a fresh engine; the hash of every body's pose and velocity at every step.
std::uint64_t runScene(float steer) {
    Engine engine;
    buildGround(300);
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 9; ++i) {
            // Three rows of three per layer; i = 5 gives column 2 and row 1, hence x = 0.02 and z
            // = 31.01.
            buildBox({.name = "Crate",
                      .position = {-2.0f + 1.01f * static_cast<float>(i % 3), 0.5f + 1.01f * layer,
                                   30.0f + 1.01f * static_cast<float>(i / 3)},
                      .mass = 20});
        }
    }
    for (int i = 0; i < 10; ++i) {
        buildSphere({.name = "Ball", .position = {0.3f * i, 6.0f + i, 8.0f + 2.0f * i}, .mass = 5});
    }
    GameObject& car = spawnVehicle({0, 0, 0});
    auto& controller = *car.getComponent<VehicleController>();
    PoseHash hash;
    for (int step = 0; step < 400; ++step) {
        controller.gasInput = step < 200 ? 1.0f : 0.4f;
        // Steering acts in steps 121 to 259, so runs with different steer values share their first
        // 121 steps.
        controller.steerInput = step > 120 && step < 260 ? steer : 0.0f;
        controller.handbrakeInput = step > 150 && step < 170 ? 1.0f : 0.0f;
        engine.advance(0.02);
        // The hash depends on order, so the bodies must also be listed in the same order in every
        // run.
        for (const RigidBody* body : findObjectsOfType<RigidBody>()) {
            hash.add(body->position());
            hash.add(body->rotation());
            hash.add(body->velocity());
            hash.add(body->angularVelocity());
        }
    }
    return hash.value();
}

TEST(PhysicsDeterminism, TheSameInputsGiveTheSameResultsBitForBit) {
    const std::uint64_t first = runScene(0.5f);
    EXPECT_EQ(runScene(0.5f), first);
    EXPECT_NE(runScene(0.45f), first);  // the hash does see the driving
}

}  // namespace
}  // namespace engine::testing
