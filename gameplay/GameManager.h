#pragma once

#include <vector>

#include "gameplay/PlayerStatus.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/objects.h"
#include "platform/engine/transform.h"
#include "platform/event.h"
#include "platform/navigation.h"

// The handler type of OnVehicleInteraction.
using VehicleInteraction = engine::Event<PlayerStatus>::Handler;

// The hand-over between walking and driving in the gameplay scene: getting into
// the vehicle the character stands next to, getting out of it, and delivering
// an extra vehicle after a rewarded ad. Each switch swaps the HUD's control
// sets, the active camera, the navigation markers' player and the vehicle's
// gameplay components. Switches are not guarded against each other: one asked
// for during another's waits runs interleaved with it.
class GameManager : public engine::Behaviour {
  public:
    static engine::Ref<GameManager> Instance;
    // Raised with the new state at every get-in and get-out.
    static engine::Event<PlayerStatus> OnVehicleInteraction;

    static constexpr float kCoverSeconds = 2.0f;
    static constexpr float kInterstitialLoadDelay = 2.0f;
    static constexpr float kDrivingAngularDrag = 0.05f;
    static constexpr const char* kDeliveryNetwork = "Admob";
    static constexpr const char* kDeliveryPlacement = "Get_Car_OnVideo_By_Mobile";

    // Changes only at the 50 ms point of a switch.
    PlayerStatus TpsStatus = PlayerStatus::ThirdPerson;
    engine::Ref<engine::GameObject> TPSPlayer;
    // Exactly one of the two camera objects is active.
    engine::Ref<engine::Transform> VehicleCamera;
    engine::Ref<engine::Transform> TpsCamera;
    // The vehicle to enter or being driven; getting out leaves it set.
    engine::Ref<engine::GameObject> CurrentCar;
    // Follow the active camera every frame.
    engine::Ref<engine::Transform> TrafficSpawn;
    engine::Ref<engine::Transform> Weather;
    engine::Ref<engine::NavigationMarkers> hud;
    // The vehicle delivered last.
    engine::Ref<engine::GameObject> DefaultCar;
    // What a rewarded ad can deliver, and each one's shadow plane, same index.
    std::vector<engine::Template> AllCarsOnVedio;
    std::vector<engine::Ref<engine::Transform>> AllShadows;
    engine::Ref<engine::Transform> DefaultCarPositionInTps;
    engine::Ref<engine::Transform> DefaultCarPosition;

    engine::Async GetInVehicle();
    engine::Async GetOutVehicle();
    engine::Async CarInstantiateNow(int lValue);
    engine::Async CarInstantiateDone();
    // Getting out without touching the HUD's control sets.
    engine::Async GetOutVehicleForInstantiate();
    void ShowInter();
    void LoadInter();
    void offimage();
    void StartEngein();

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Async GetOut(bool switchControls);
    void CoverScreen();
    void SetDrivingComponents(engine::GameObject& car, bool enabled) const;
    void PointMarkers(engine::Transform* rig, engine::GameObject* player) const;
    engine::GameObject* Deliver();
    engine::Transform* ActiveCamera() const;
};
