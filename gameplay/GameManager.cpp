/*
 * Runs the switches between walking and driving as coroutines that change the scene first and
 * update TpsStatus 50 ms of real time later. CurrentCar is their shared input: it must be set
 * before GetInVehicle starts, and a get-out leaves it set. A delivery stores a template number,
 * waits for the ad's reward callback, creates the copy and then enters it through the same
 * GetInVehicle path. Meanwhile onUpdate moves the weather and the traffic spawner with whichever
 * camera TpsStatus selects.
 */
#include "gameplay/GameManager.h"

#include <string>

#include "ads/Fw_AdsCall.h"
#include "frontend/Data.h"
#include "gameplay/CarShadow.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/VehicleProperties.h"
#include "platform/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/drift_listener.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/InterstitialPacing.h"
#include "state/PrefsManager.h"

engine::Ref<GameManager> GameManager::Instance;
engine::Event<PlayerStatus> GameManager::OnVehicleInteraction;

namespace {

// Passes opposite values to the two control sets, so a single call never leaves both shown.
void ShowControls(bool driving) {
    UiManagerObject* hud = UiManagerObject::instance.get();
    if (!hud) return;
    SetObjectActive(hud->panels.CarControle, driving);
    SetObjectActive(hud->panels.TpsControle, !driving);
}

void SetRigActive(const engine::Ref<engine::Transform>& rig, bool active) {
    if (rig) rig->gameObject().setActive(active);
}

// The camera's own transform: the rig's object or one below it.
engine::Transform* CameraOf(const engine::Transform* rig) {
    // A missing rig or a rig without a camera gives null, which PointMarkers hands on to the
    // markers.
    auto* camera = rig ? rig->gameObject().getComponentInChildren<engine::Camera>(true) : nullptr;
    return camera ? &camera->transform() : nullptr;
}

// The vehicle's drift detector, whatever its class: the component that hears
// the controller's sliding reports.
engine::Behaviour* DriftDetectorOf(const engine::GameObject& car) {
    // DriftListener is only the listening interface, so the cast crosses to the Behaviour side of
    // the same component, where setEnabled lives. A vehicle without a detector gives null here,
    // and callers must check for it.
    return dynamic_cast<engine::Behaviour*>(car.getComponent<engine::DriftListener>());
}

}  // namespace

void GameManager::onCreate() {
    Instance = this;
}

void GameManager::onStart() {
    PointMarkers(TpsCamera.get(), TPSPlayer.get());
    LevelManager* level = LevelManager::instace.get();
    TPSPlayer = level ? level->TpsPlayer : nullptr;
}

// Swaps controls, components and cameras at once, then finishes in two timed steps: the status and
// camera target after 50 ms, the steering helper 500 ms after that.
engine::Async GameManager::GetInVehicle() {
    // The vehicle being entered, even if another is approached meanwhile.
    const engine::Ref<engine::GameObject> car = CurrentCar;
    // Both early returns come before any change, so a refused entry leaves the HUD, the cameras
    // and the status as they were.
    if (!car) co_return;
    VehicleProperties* properties = car->getComponent<VehicleProperties>();
    if (!properties) {
        engine::log::error("GameManager: '" + car->name() +
                           "' has no VehicleProperties and cannot be entered");
        co_return;
    }
    if (!properties->NotShowAdForSit) ShowInter();
    engine::Time::setTimeScale(1.0f);
    CoverScreen();
    ShowControls(true);
    if (properties->Rb) properties->Rb->setAngularDrag(kDrivingAngularDrag);
    SetDrivingComponents(*car, true);
    properties->VehicleReadyForDrive();
    SetObjectActive(TPSPlayer, false);
    SetRigActive(TpsCamera, false);
    SetRigActive(VehicleCamera, true);
    OnVehicleInteraction.invoke(PlayerStatus::CarDriving);

    // Real time, so the wait elapses whatever the time scale is.
    co_await engine::waitRealMilliseconds(50);
    TpsStatus = PlayerStatus::CarDriving;
    // Checked again after each wait, because the vehicle may have been destroyed in the meantime.
    if (car) {
        LevelManager* level = LevelManager::instace.get();
        if (level && level->vehicleCamera) level->vehicleCamera->setTarget(car.get());
        PointMarkers(VehicleCamera.get(), car.get());
    }

    co_await engine::waitRealMilliseconds(500);
    auto* controller = car ? car->getComponent<engine::VehicleController>() : nullptr;
    if (controller) controller->steeringHelper = false;
}

engine::Async GameManager::GetOutVehicle() {
    return GetOut(true);
}

engine::Async GameManager::GetOutVehicleForInstantiate() {
    return GetOut(false);
}

// Shared body of both public get-outs, which differ only in whether the HUD goes back to the
// walking controls.
engine::Async GameManager::GetOut(bool switchControls) {
    engine::Time::setTimeScale(1.0f);
    CoverScreen();
    if (switchControls) ShowControls(false);
    SetObjectActive(TPSPlayer, true);
    SetRigActive(TpsCamera, true);
    SetRigActive(VehicleCamera, false);
    // Without a vehicle (the button pressed before any was entered) the
    // character simply stays where it is.
    if (engine::GameObject* car = CurrentCar.get()) {
        // The exit point and the driving components are handled only for a vehicle with
        // VehicleProperties; otherwise the character reappears where it was hidden.
        if (auto* properties = car->getComponent<VehicleProperties>()) {
            properties->GetOutVehicle();
            SetDrivingComponents(*car, false);
            if (TPSPlayer && properties->TpsPosition) {
                engine::Transform& character = TPSPlayer->transform();
                character.setPosition(properties->TpsPosition->position());
                // Takes only the heading, so the character stands upright beside a tilted vehicle:
                // an exit point at (10, 90, 20) degrees gives (0, 90, 0).
                character.setEulerAngles({0.0f, properties->TpsPosition->eulerAngles().y, 0.0f});
            }
        }
    }
    OnVehicleInteraction.invoke(PlayerStatus::ThirdPerson);

    co_await engine::waitRealMilliseconds(50);
    TpsStatus = PlayerStatus::ThirdPerson;
    PointMarkers(TpsCamera.get(), TPSPlayer.get());
}

// Switches VehicleProperties and the drift detector together; a vehicle that lacks either one
// still has the other switched.
void GameManager::SetDrivingComponents(engine::GameObject& car, bool enabled) const {
    if (auto* properties = car.getComponent<VehicleProperties>()) properties->setEnabled(enabled);
    if (engine::Behaviour* drift = DriftDetectorOf(car)) drift->setEnabled(enabled);
}

// The markers need the camera and the player as a pair, so each switch passes the rig and the
// object that belong to the same state.
void GameManager::PointMarkers(engine::Transform* rig, engine::GameObject* player) const {
    if (!hud) return;
    hud->setPlayerCamera(CameraOf(rig));
    hud->setPlayer(player ? &player->transform() : nullptr);
}

void GameManager::CoverScreen() {
    if (UiManagerObject* hudPanels = UiManagerObject::instance.get()) {
        SetObjectActive(hudPanels->blankimage, true);
    }
    // The cover is lifted by a delayed call, not by the switch itself, so it outlasts the 50 ms
    // status change.
    invoke("offimage", kCoverSeconds, [this] { offimage(); });
}

engine::Async GameManager::CarInstantiateNow(int lValue) {
    // Deliver reads this number back from the store, so it has to be written before the ad is
    // requested.
    PrefsManager::SetCurrentCarOnVideo(lValue);
    PrefsManager::SetCurrentCarShadow(lValue);
    Data::AdType = Data::kDelivery;
    if (auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>()) {
        // The reward may come after the scene, and this manager, are gone.
        const engine::Ref<GameManager> self = this;
        ads->showRewardVideo([self] {
            if (self) self->CarInstantiateDone();
        });
    }

    co_await engine::waitRealMilliseconds(500);
    if (DefaultCar) {
        if (auto* shadow = DefaultCar->getComponent<CarShadow>()) {
            shadow->setEnabled(true);
            // Rejects negative numbers before the cast to an unsigned index: with 3 planes, 0 to 2
            // are accepted, while -1 and 3 are logged and the shadow keeps the plane it had.
            if (lValue >= 0 && lValue < static_cast<int>(AllShadows.size())) {
                shadow->ombrePlane = AllShadows[static_cast<std::size_t>(lValue)];
            } else {
                engine::log::error("GameManager: no shadow plane " + std::to_string(lValue) +
                                   " among " + std::to_string(AllShadows.size()));
            }
        }
    }
    if (UiManagerObject* hudPanels = UiManagerObject::instance.get()) {
        SetObjectActive(hudPanels->Mobile, false);
        SetObjectActive(hudPanels->MobileOnBtn, true);
    }
    engine::analytics().adEvent(engine::AdAction::RewardReceived, engine::AdType::RewardedVideo,
                                kDeliveryNetwork, kDeliveryPlacement);
}

// Runs from the reward callback. If Deliver returns nothing, DefaultCar and CurrentCar keep their
// earlier vehicles and no entry follows.
engine::Async GameManager::CarInstantiateDone() {
    engine::GameObject* copy = Deliver();
    if (!copy) co_return;
    DefaultCar = copy;
    if (auto* properties = copy->getComponent<VehicleProperties>()) {
        properties->setEnabled(true);
        // Makes the GetInVehicle call below skip its interstitial for this vehicle.
        properties->NotShowAdForSit = true;
    }

    // Outlasts the 50 ms wait of a get-out begun in Deliver, so that get-out sets ThirdPerson
    // first and the entry below sets CarDriving last.
    co_await engine::waitRealMilliseconds(1000);
    // GetInVehicle takes its vehicle from CurrentCar as it starts, so this assignment must come
    // first.
    CurrentCar = DefaultCar;
    GetInVehicle();
}

// A stored template number outside the list (an edited store, or a phone
// panel offering more than the scene holds) delivers nothing.
engine::GameObject* GameManager::Deliver() {
    const int index = PrefsManager::GetCurrentCarOnVideo();
    if (index < 0 || index >= static_cast<int>(AllCarsOnVedio.size())) {
        engine::log::error("GameManager: no vehicle template " + std::to_string(index) + " among " +
                           std::to_string(AllCarsOnVedio.size()) + " to deliver");
        return nullptr;
    }
    const engine::Template& prefab = AllCarsOnVedio[static_cast<std::size_t>(index)];
    engine::Transform* at = nullptr;
    if (TpsStatus == PlayerStatus::ThirdPerson) {
        SetObjectActive(TPSPlayer, false);
        at = DefaultCarPositionInTps.get();
    } else if (TpsStatus == PlayerStatus::CarDriving) {
        // This variant leaves the driving controls on screen, since the player is about to enter
        // the delivered vehicle.
        GetOutVehicleForInstantiate();
        auto* driven = CurrentCar ? CurrentCar->getComponent<VehicleProperties>() : nullptr;
        // The driven vehicle supplies its own delivery point; without VehicleProperties the point
        // set earlier is used.
        if (driven) DefaultCarPosition = driven->DefaultCarPosition;
        at = DefaultCarPosition.get();
    }
    if (!at) {
        engine::log::error("GameManager: no delivery point for the rewarded vehicle");
        return nullptr;
    }
    return &engine::instantiate(prefab, at->position(), at->rotation());
}

void GameManager::onUpdate() {
    const engine::Transform* camera = ActiveCamera();
    if (!camera) return;
    // The weather takes only the camera's position and keeps its own rotation, while the traffic
    // spawner also turns with the view.
    if (Weather) Weather->setPosition(camera->position());
    if (TrafficSpawn) {
        TrafficSpawn->setPosition(camera->position());
        TrafficSpawn->setRotation(camera->rotation());
    }
}

// Chooses by TpsStatus, not by which rig is active, so for the 50 ms after a swap it still returns
// the rig just switched off.
engine::Transform* GameManager::ActiveCamera() const {
    return TpsStatus == PlayerStatus::CarDriving ? VehicleCamera.get() : TpsCamera.get();
}

// Preloading waits kInterstitialLoadDelay after the show request, so the two calls do not run back
// to back.
void GameManager::ShowInter() {
    InterstitialPacing::Show();
    invoke("LoadInter", kInterstitialLoadDelay, [this] { LoadInter(); });
}

void GameManager::LoadInter() {
    InterstitialPacing::Preload();
}

void GameManager::offimage() {
    if (UiManagerObject* hudPanels = UiManagerObject::instance.get()) {
        SetObjectActive(hudPanels->blankimage, false);
    }
}

void GameManager::StartEngein() {
    // CurrentCar stays set after a get-out, so on foot this still reaches the last vehicle.
    auto* controller = CurrentCar ? CurrentCar->getComponent<engine::VehicleController>() : nullptr;
    if (controller) controller->toggleEngine();
}
