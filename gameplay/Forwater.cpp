#include "gameplay/Forwater.h"

#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Tags.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/VehicleProperties.h"
#include "platform/engine/game_object.h"
#include "platform/rendering/camera.h"
#include "platform/vehicle/chase_camera.h"

namespace {

bool DrivingTrafficVehicle() {
    GameManager* vehicles = GameManager::Instance.get();
    engine::GameObject* car = vehicles ? vehicles->CurrentCar.get() : nullptr;
    auto* properties = car ? car->getComponent<VehicleProperties>() : nullptr;
    return properties && properties->TrafficVehicle;
}

// The view that stops: the third-person camera itself on foot, the chase
// rig's following at the wheel, so the vehicle sinks out of a still picture.
void FreezeView(PlayerStatus status) {
    LevelManager* level = LevelManager::instace.get();
    if (!level) return;
    if (status == PlayerStatus::ThirdPerson && level->Tpscamera) {
        level->Tpscamera->setEnabled(false);
    } else if (status == PlayerStatus::CarDriving && level->vehicleCamera) {
        level->vehicleCamera->setEnabled(false);
    }
}

}  // namespace

// Whatever else falls in counts too while the player's vehicle is a traffic one.
bool Forwater::Drowns(const engine::Collider& other) {
    return other.compareTag(Tags::Player) || DrivingTrafficVehicle();
}

void Forwater::onTriggerEnter(engine::Collider& other) {
    if (!Drowns(other)) return;
    gameObject().setActive(false);
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->HideGamePlay();
    GameManager* vehicles = GameManager::Instance.get();
    if (vehicles) Sink(vehicles->TpsStatus);
}

// The status is the one at the splash: a switch during the wait must not fail
// the level a second time.
engine::Async Forwater::Sink(PlayerStatus status) {
    if (status != PlayerStatus::ThirdPerson && status != PlayerStatus::CarDriving) co_return;
    FreezeView(status);
    co_await engine::waitRealMilliseconds(kSinkMilliseconds);
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->ShowFail();
}
