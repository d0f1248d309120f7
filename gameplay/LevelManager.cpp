/*
 * Turns the stored mode, level and vehicle into a ready scene. StartSession first picks the
 * vehicle and moves it, the character and the camera to their start points, and
 * ReadySelectedPlayer then activates them and hands them to physics. Stored numbers are
 * range-checked before they index a list, with a logged fallback. Outside free mode, a routine
 * started in onStart shows the objective using the CurrentLevelProperties found during placement.
 */
#include "gameplay/LevelManager.h"

#include <string>

#include "gameplay/CarShadow.h"
#include "gameplay/GameManager.h"
#include "gameplay/OpenWorldManager.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/VehicleProperties.h"
#include "platform/character.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/sky.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/PrefsManager.h"

engine::Ref<LevelManager> LevelManager::instace;

namespace {

// Copies world position and rotation only; scale and parent stay as they are.
void MoveTo(engine::Transform& moved, const engine::Transform& point) {
    moved.setPosition(point.position());
    moved.setRotation(point.rotation());
}

}  // namespace

void LevelManager::onCreate() {
    StartSession();
}

// Free mode and level list 0 each place the session their own way. With any other list nothing is
// placed, and the SelectedPlayer already set in the scene is readied where it stands.
engine::Async LevelManager::StartSession() {
    instace = this;
    if (PrefsManager::GetGameMode() == PrefsManager::FreeModeValue) {
        PlaceInOpenWorld();
    } else if (PrefsManager::GetLevelMode() == 0) {
        PlaceInLevel();
        // Counted in real time, so it ends even if the time scale is 0 on entry; the next line
        // then sets normal speed before the vehicle is readied.
        co_await engine::waitRealMilliseconds(500);
        engine::Time::setTimeScale(1.0f);
    }
    ReadySelectedPlayer();
}

void LevelManager::PlaceInOpenWorld() {
    engine::Time::setTimeScale(1.0f);
    SetObjectActive(FreeMode, true);
    // Must precede SetTransform, which moves whatever SelectedPlayer refers to.
    SelectedPlayer = StoredVehicle();
    if (OpenWorldManager) {
        SetTransform(OpenWorldManager->TpsPosition.get(), OpenWorldManager->CarPostiom.get());
    }
}

bool LevelManager::PlaceInLevel() {
    SelectedPlayer = StoredVehicle();
    const std::optional<int> index = StoredLevelIndex();
    // The vehicle has been chosen by now, so a scene without levels still gets a readied vehicle,
    // only unplaced.
    if (!index) return false;
    CurrentLevel = *index;
    const engine::Ref<engine::GameObject>& root = Levels[static_cast<std::size_t>(*index)];
    // An empty entry or a root without properties leaves this null: nothing is moved and the
    // objective statement is empty.
    CurrentLevelProperties = root ? root->getComponent<FW_LevelProperties>() : nullptr;
    if (CurrentLevelProperties) {
        SetTransform(CurrentLevelProperties->TpsPosition.get(),
                     CurrentLevelProperties->CarPosition.get());
    }
    // Activated last, so the level's objects wake with the character and vehicle already at their
    // start points.
    SetObjectActive(root, true);
    return true;
}

// The garage keeps the stored index in range, but an edited or stale store must
// not take the scene down: play vehicle 0 and leave the stored value alone.
engine::Ref<engine::GameObject> LevelManager::StoredVehicle() const {
    const int stored = PrefsManager::GetSelectedPlayerValue();
    const int count = static_cast<int>(Players.size());
    if (stored >= 0 && stored < count) return Players[static_cast<std::size_t>(stored)];
    if (count == 0) {
        engine::log::error("LevelManager: stored vehicle " + std::to_string(stored) +
                           " but the scene lists no vehicles");
        // The caller assigns the result to SelectedPlayer, so returning it keeps the scene's own
        // choice.
        return SelectedPlayer;
    }
    engine::log::error("LevelManager: stored vehicle " + std::to_string(stored) +
                       " is outside 0 to " + std::to_string(count - 1) + "; using vehicle 0");
    return Players.front();
}

// As for the vehicle: a level number outside the scene's levels plays level 1.
std::optional<int> LevelManager::StoredLevelIndex() const {
    const int stored = PrefsManager::GetCurrentLevel();
    const int count = static_cast<int>(Levels.size());
    // Stored levels count from 1 and entries from 0: with 10 levels, a stored 3 gives entry 2,
    // while 0 and 11 both fall through to entry 0.
    if (stored >= 1 && stored <= count) return stored - 1;
    // An empty list must be caught here, because the fallback of 0 below would index past its end.
    if (count == 0) {
        engine::log::error("LevelManager: stored level " + std::to_string(stored) +
                           " but the scene has no level roots; no level is prepared");
        return std::nullopt;
    }
    engine::log::error("LevelManager: stored level " + std::to_string(stored) +
                       " is outside 1 to " + std::to_string(count) + "; playing level 1");
    return 0;
}

void LevelManager::ReadySelectedPlayer() {
    // Without a vehicle the character is not readied either.
    if (!SelectedPlayer) return;
    SelectedPlayer->setActive(true);
    SetObjectActive(TpsPlayer, true);
    if (TpsPlayer) {
        if (auto* body = TpsPlayer->getComponent<engine::RigidBody>()) body->setKinematic(false);
        if (auto* input = TpsPlayer->getComponent<engine::CharacterInput>()) {
            input->setEnabled(true);
        }
    }
    if (auto* body = SelectedPlayer->getComponent<engine::RigidBody>()) {
        // Clears both speeds so the vehicle starts from rest when physics takes it over.
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
        body->setKinematic(false);
    }
    HideParkedMarker();
    if (auto* shadow = SelectedPlayer->getComponent<CarShadow>()) {
        shadow->setEnabled(true);
        if (shadow->ombrePlane) shadow->ombrePlane->gameObject().setActive(true);
    }
}

// The vehicle the session starts with needs no parked marker. The first child
// hidden with it is the marker's own: the vehicle's first child is its chassis.
void LevelManager::HideParkedMarker() {
    // Relies on SelectedPlayer being set, which ReadySelectedPlayer has checked before calling.
    const auto* vehicle = SelectedPlayer->getComponent<VehicleProperties>();
    if (!vehicle || !vehicle->ConeEffect) return;
    vehicle->ConeEffect->setActive(false);
    if (engine::Transform* first = vehicle->ConeEffect->transform().child(0)) {
        first->gameObject().setActive(false);
    }
}

void LevelManager::RestCar() {
    // Uses GameManager's CurrentCar rather than SelectedPlayer, because the player may have
    // changed vehicles since the session began.
    const GameManager* vehicles = GameManager::Instance.get();
    engine::GameObject* car = vehicles ? vehicles->CurrentCar.get() : nullptr;
    auto* controller = car ? car->getComponent<engine::VehicleController>() : nullptr;
    if (controller) controller->RestCar();
}

// Either point may be null, and its half is then skipped: with only a vehicle point, the character
// and camera stay put.
void LevelManager::SetTransform(const engine::Transform* playerposition,
                                const engine::Transform* defulcar) {
    if (playerposition) {
        if (TpsPlayer) MoveTo(TpsPlayer->transform(), *playerposition);
        if (Tpscamera) MoveTo(Tpscamera->transform(), *playerposition);
    }
    if (defulcar && SelectedPlayer) MoveTo(SelectedPlayer->transform(), *defulcar);
}

void LevelManager::onStart() {
    // Free mode has no level objective, so the routine is not started there.
    if (PrefsManager::GetGameMode() != PrefsManager::FreeModeValue) {
        startRoutine(ShowObjectiveAfterStart());
    }
}

// Without a prepared level (another level list) the HUD still applies its
// objective-panel rule for the list, with an empty statement.
engine::Routine LevelManager::ShowObjectiveAfterStart() {
    co_await engine::waitSeconds(0.5f);
    UiManagerObject* hud = UiManagerObject::instance.get();
    // Looked up after the wait, so a HUD created during that half second is found.
    if (!hud) co_return;
    hud->ShowObjective(CurrentLevelProperties ? CurrentLevelProperties->LevelStatment : "");
}

void LevelManager::onUpdate() {
    // One offset drives all the materials, which keeps them in step: at 0.5 units per second it
    // reaches 1.0 after 2 seconds of game time.
    offset += engine::Time::deltaTime() * multiplaxer;
    for (const std::shared_ptr<engine::Material>& material : CarEffect) {
        if (material) material->setMainTextureOffset({0.0f, offset});
    }
}

// Sets nightSkybox, swaps the lights to match and starts the snow; Night() reverses each of these,
// so a change to one needs its counterpart in the other.
void LevelManager::DAy() {
    if (snowParticleSystem) snowParticleSystem->play();
    engine::Sky::setSkybox(nightSkybox);
    SetObjectActive(directionalLight_Night, true);
    SetObjectActive(DirectionLight_Day, false);
    if (snowParticleSystem) snowParticleSystem->gameObject().setActive(true);
}

void LevelManager::Night() {
    engine::Sky::setSkybox(daySkybox);
    SetObjectActive(directionalLight_Night, false);
    SetObjectActive(DirectionLight_Day, true);
    if (snowParticleSystem) {
        snowParticleSystem->stop();
        snowParticleSystem->gameObject().setActive(false);
    }
}
