#pragma once

#include <string>
#include <vector>

#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/VehicleProperties.h"
#include "gameplay/session_fixture.h"
#include "platform/navigation.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/drift_listener.h"
#include "platform/vehicle/vehicle_controller.h"

namespace engine::testing {

// The shipped gameplay scene in free mode, built from small data: flat ground,
// the session's vehicle (garage vehicle 0) at the origin and the character 3 m
// to its left, the HUD, the vehicle manager with both camera rigs, the
// navigation markers, and two garage vehicles ("Delivered0", "Delivered1") for
// delivery, each with its shadow plane. The vehicles' wheels throw up dust.
class HandOverTest : public SessionServices, public EngineTest {
  protected:
    HandOverTest();

    // A garage vehicle, as the scene's vehicles are made.
    static Template carTemplate(std::string name);
    GameObject& spawnCar(Vector3 position, const std::string& name = "Car");

    GameManager& manager() { return *GameManager::Instance; }
    UiManagerObject& hud() { return *UiManagerObject::instance; }
    static VehicleProperties& properties(GameObject& car) {
        return *car.getComponent<VehicleProperties>();
    }
    static RigidBody& body(GameObject& car) { return *car.getComponent<RigidBody>(); }
    static VehicleController& controller(GameObject& car) {
        return *car.getComponent<VehicleController>();
    }
    // The vehicle's drift detector, which the hand-over switches.
    static Behaviour& driftDetector(GameObject& car) {
        return dynamic_cast<Behaviour&>(*car.getComponent<DriftListener>());
    }
    static bool shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // Real time runs in frames of 1/60 s, so a 50 ms wait ends in the third frame.
    void milliseconds(int ms) { frames((ms * 60 + 999) / 1000); }

    Ref<GameObject> car;
    Ref<GameObject> character;
    Ref<Transform> tpsCamera;
    Ref<Transform> vehicleCamera;
    Ref<ChaseCamera> chase;
    Ref<NavigationMarkers> markers;
    Ref<Transform> weather;
    Ref<Transform> trafficSpawn;
    int driftPresses = 0;

  private:
    void buildScene();
};

}  // namespace engine::testing
