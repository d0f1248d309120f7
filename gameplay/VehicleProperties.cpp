/*
 * Moves a vehicle between its driven, parked and traffic states by switching its body, controller,
 * wheels, lights and sounds. VehicleReadyForDrive wakes it up; GetOutVehicle parks it, then
 * returns it to the traffic, settles it on the ground, or holds it in the air and starts a landing
 * watch. Both are coroutines that can overlap, so each takes a number from the shared switches
 * counter and compares it after waiting. While enabled, the component also refreshes Grounded
 * every frame, and that value decides how an exit ends.
 */
#include "gameplay/VehicleProperties.h"

#include "gameplay/CarShadow.h"
#include "gameplay/ChangeCarTrafficToPlayer.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/objects.h"
#include "platform/physics/collider.h"
#include "platform/traffic.h"
#include "platform/vehicle/vehicle_camera_settings.h"
#include "platform/vehicle/wheel_collider.h"
#include "state/InterstitialPacing.h"
#include "state/PrefsManager.h"

namespace {

void SetFirstChildActive(const engine::WheelCollider& wheel, bool active) {
    if (engine::Transform* visual = wheel.transform().child(0)) {
        visual->gameObject().setActive(active);
    }
}

}  // namespace

void VehicleProperties::onCreate() {
    if (!Rb) Rb = getComponent<engine::RigidBody>();
    if (!controller) controller = getComponent<engine::VehicleController>();
    SetObjectActive(Lights, false);
}

void VehicleProperties::onStart() {
    FindAudioSources();
}

void VehicleProperties::FindAudioSources() {
    if (engine::Transform* sources = transform().find(kAudioSourcesName)) {
        AllAudioSource = sources->gameObject();
    }
}

void VehicleProperties::onUpdate() {
    CheckGround();
}

bool VehicleProperties::CheckGround() {
    // The ray follows the vehicle's own down direction, so a vehicle lying on its roof casts
    // upward and is not grounded by the road beneath it.
    Grounded = engine::Physics::raycast(transform().position(), -transform().up(), hit,
                                        groundCheckDistance, LayerMask);
    return Grounded;
}

engine::Async VehicleProperties::VehicleReadyForDrive() {
    // If this entry is number 1 and an exit takes number 2 during the wait below, the last line
    // compares 2 with 1 and leaves the sounds off.
    const std::uint64_t entry = ++switches;
    // Ended before the body is woken; otherwise a watch left from the last exit could make it
    // kinematic in mid-drive.
    StopLandingWatch();
    const CarShadow* firstShadow = engine::findFirstObjectOfType<CarShadow>();
    if (!TrafficVehicle && firstShadow && firstShadow->ombrePlane) ShowShadowPlane(true);
    SetObjectActive(ConeEffect, false);
    SetObjectActive(Lights, true);
    WakeUp();
    auto* cameraSettings = getComponent<engine::VehicleCameraSettings>();
    if (cameraSettings) cameraSettings->setEnabled(true);
    if (getComponent<engine::TrafficCar>()) {
        SetTrafficRunning(false);
        if (auto* forms = getComponent<ChangeCarTrafficToPlayer>()) forms->ChangeToPlayer();
    }
    if (cameraSettings) cameraSettings->applyNow();
    for (engine::WheelCollider* wheel : Wheels()) {
        wheel->setEnabled(true);
        wheel->GenrateWheelParticals();
        SetFirstChildActive(*wheel, true);
    }
    PressDriftButton();
    if (auto* shadow = getComponent<CarShadow>()) shadow->setEnabled(true);
    if (IsOnInterSitail) {
        InterstitialPacing::Show();
        co_await engine::waitRealMilliseconds(2000);
        InterstitialPacing::Preload();
    }
    // Left again during the interstitial's wait: the parked vehicle stays quiet.
    if (switches == entry) SetObjectActive(AllAudioSource, true);
}

void VehicleProperties::WakeUp() {
    if (controller) controller->setEnabled(true);
    if (Rb) {
        // Undoes what an earlier exit left behind: a drag of 50 or 5, and the kinematic state set
        // by the landing watch, under which forces would not move the body.
        Rb->setDrag(0.2f);
        Rb->setConstraints(engine::RigidBodyConstraints::None);
        Rb->setKinematic(false);
        Rb->setUseGravity(true);
    }
    if (controller) controller->startEngine();
    gameObject().setName(kPlayerCarName);
}

engine::Async VehicleProperties::GetOutVehicle() {
    const std::uint64_t exit = ++switches;
    HighForceBrake();
    Park();
    // A vehicle with a traffic component ends here whatever TrafficVehicle says, without the drag
    // and air handling below.
    if (ReturnToTraffic()) {
        PressDriftButton();
        co_return;
    }
    if (!TrafficVehicle) {
        ShowShadowPlane(false);
        if (!AllAudioSource) FindAudioSources();
        SetObjectActive(AllAudioSource, false);
        // Grounded comes from the latest check, not from a new ray. On the ground the body stays
        // non-kinematic, and the heavy drag of 50 damps any further sliding.
        if (Grounded) {
            if (Rb) {
                Rb->setAngularDrag(0.0f);
                Rb->setDrag(50.0f);
            }
            setEnabled(false);
        } else {
            // Kinematic for half a second of real time, so the vehicle hangs still before it is
            // levelled and let fall.
            if (Rb) Rb->setKinematic(true);
            co_await engine::waitRealMilliseconds(500);
            // Entered again while held in the air: it is being driven now, so it
            // must not be slowed down or frozen on landing.
            if (switches == exit) {
                if (Rb) Rb->setKinematic(false);
                const engine::Vector3 angles = transform().eulerAngles();
                // Only the roll is removed; heading and pitch stay as they were.
                transform().setEulerAngles({angles.x, angles.y, 0.0f});
                if (Rb) {
                    Rb->setAngularDrag(0.05f);
                    Rb->setDrag(5.0f);
                }
                landingWatch = startRoutine(CheckisGrounded());
            }
        }
    }
    PressDriftButton();
}

void VehicleProperties::Park() {
    SetObjectActive(ConeEffect, true);
    if (controller) {
        controller->killEngine();
        controller->setEnabled(false);
    }
    for (engine::WheelCollider* wheel : Wheels()) wheel->setEnabled(false);
    SetObjectActive(Lights, false);
    for (engine::WheelCollider* wheel : Wheels()) SetFirstChildActive(*wheel, false);
    if (auto* cameraSettings = getComponent<engine::VehicleCameraSettings>()) {
        cameraSettings->setEnabled(false);
    }
    if (Rb) {
        // Done on every exit, so a vehicle going back to the traffic also starts from rest.
        Rb->setVelocity(engine::Vector3::zero());
        Rb->setAngularVelocity(engine::Vector3::zero());
    }
    if (auto* shadow = getComponent<CarShadow>()) shadow->setEnabled(false);
}

std::vector<engine::WheelCollider*> VehicleProperties::Wheels() const {
    // Empty without a controller and free of null wheels, so the loops over it need no checks of
    // their own.
    std::vector<engine::WheelCollider*> present;
    if (!controller) return present;
    for (engine::WheelCollider* wheel : controller->wheels()) {
        if (wheel) present.push_back(wheel);
    }
    return present;
}

// A vehicle taken from the traffic drives on as traffic. The drivable form's
// colliders are grouped under the chassis's parent; the vehicle's own root is
// never that group, so it is left alone.
bool VehicleProperties::ReturnToTraffic() {
    if (!getComponent<engine::TrafficCar>()) return false;
    if (controller && controller->chassis) {
        engine::Transform* group = controller->chassis->transform().parent();
        if (group && group != &transform()) group->gameObject().setActive(false);
    }
    SetTrafficRunning(true);
    if (auto* forms = getComponent<ChangeCarTrafficToPlayer>()) forms->ChangeToTrafficAi();
    setEnabled(false);
    return true;
}

void VehicleProperties::SetTrafficRunning(bool running) const {
    if (auto* traffic = getComponent<engine::TrafficCar>()) traffic->setEnabled(running);
    if (auto* driver = getComponent<engine::TrafficDriverAI>()) driver->setEnabled(running);
    if (auto* antiRoll = getComponent<engine::AntiRollBar>()) antiRoll->setEnabled(running);
}

void VehicleProperties::HighForceBrake() {
    if (!Rb) return;
    // Keeps 99.9 percent of the motion: a speed of 20 becomes 19.98.
    Rb->setVelocity(Rb->velocity() * 0.999f);
    Rb->setAngularVelocity(Rb->angularVelocity() * 0.999f);
}

engine::Routine VehicleProperties::CheckisGrounded() {
    co_await engine::waitUntil([this] { return CheckGround(); });
    co_await engine::waitSeconds(1.0f);
    if (Rb) Rb->setKinematic(true);
    setEnabled(false);
    // Cleared last, so the watch counts as under way until the freeze is done, and a later entry
    // does not try to stop a finished routine.
    landingWatch = 0;
}

bool VehicleProperties::IsWatchingForLanding() const {
    // A non-zero handle alone is not enough, since a routine stopped from elsewhere never reaches
    // the line that clears it.
    return landingWatch != 0 && isRoutineRunning(landingWatch);
}

void VehicleProperties::StopLandingWatch() {
    if (landingWatch != 0) stopRoutine(landingWatch);
    landingWatch = 0;
}

void VehicleProperties::ShowShadowPlane(bool shown) const {
    const auto* shadow = getComponent<CarShadow>();
    if (shadow && shadow->ombrePlane) shadow->ombrePlane->gameObject().setActive(shown);
}

void VehicleProperties::PressDriftButton() const {
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->PressButton();
}

// Only the player's vehicle collects: a parked or traffic vehicle that brushes
// a coin earns the player nothing.
void VehicleProperties::onTriggerEnter(engine::Collider& other) {
    if (!isActiveAndEnabled() || !other.compareTag(kCoinTag)) return;
    PrefsManager::AddCoins(kCoinValue);
    engine::GameObject& coin = other.gameObject();
    coin.setActive(false);
    // Held as a Ref rather than a plain reference, so a coin destroyed during the five seconds
    // tests false and is skipped.
    const engine::Ref<engine::GameObject> returning = coin;
    invoke("ReturnCoin", kCoinReturnSeconds, [returning] {
        if (returning) returning->setActive(true);
    });
}
