#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/wheel_collider.h"

// The gameplay side of a drivable vehicle, next to its vehicle controller: wakes
// a parked or traffic vehicle up for the player, parks it again (or hands it back
// to the traffic) when the player leaves, checks whether it stands on the ground
// and collects coins. The vehicle manager enables it while the vehicle is driven.
class VehicleProperties : public engine::Behaviour {
  public:
    static constexpr const char* kPlayerCarName = "PlayerCar";
    static constexpr const char* kAudioSourcesName = "All Audio Sources";
    static constexpr const char* kCoinTag = "Coin";
    static constexpr int kCoinValue = 10;
    static constexpr float kCoinReturnSeconds = 5.0f;

    // Where the character is put when the player gets out.
    engine::Ref<engine::Transform> TpsPosition;
    // Where a rewarded vehicle is delivered while this one is driven.
    engine::Ref<engine::Transform> DefaultCarPosition;
    // The parked marker, shown while the vehicle waits for the player.
    engine::Ref<engine::GameObject> ConeEffect;
    engine::Ref<engine::GameObject> Lights;
    // Taken from the vehicle's own object when left empty.
    engine::Ref<engine::RigidBody> Rb;
    engine::Ref<engine::VehicleController> controller;
    // Entering shows no interstitial (delivered vehicles).
    bool NotShowAdForSit = false;
    // No shadow plane of its own, and left as it is when the player gets out.
    bool TrafficVehicle = false;
    // An interstitial every time the vehicle becomes ready for drive.
    bool IsOnInterSitail = false;
    float groundCheckDistance = 1.1f;
    // Layers that count as ground.
    int LayerMask = engine::layers::kDefaultRaycastLayers;

    engine::Ref<engine::GameObject> AllAudioSource;
    bool Grounded = false;
    engine::RaycastHit hit;

    engine::Async VehicleReadyForDrive();
    engine::Async GetOutVehicle();
    // Damps the motion a little, once.
    void HighForceBrake();
    // The landing watch of a vehicle left in the air: it casts its own ground
    // ray every frame, because the per-frame check stops with this component,
    // and freezes the vehicle 1 s of game time after it lands. Entering the
    // vehicle again ends the watch, so a driven vehicle is never frozen.
    engine::Routine CheckisGrounded();
    // True while a landing watch is under way.
    bool IsWatchingForLanding() const;

    void onTriggerEnter(engine::Collider& other) override;

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    bool CheckGround();
    void FindAudioSources();
    void ShowShadowPlane(bool shown) const;
    void WakeUp();
    void Park();
    std::vector<engine::WheelCollider*> Wheels() const;
    bool ReturnToTraffic();
    void SetTrafficRunning(bool running) const;
    void PressDriftButton() const;
    void StopLandingWatch();

    std::uint64_t landingWatch = 0;
    // Counts entries and exits, so the tail of one that waited can tell whether
    // the player has come or gone since.
    std::uint64_t switches = 0;
};
