/*
 * Polls the player's position until the objective is met, then hides its own object, activates
 * `next` and advances the level's list. Walking or driving is read from GameManager, which also
 * supplies the object whose distance is measured.
 */
#include "gameplay/ObjectiveZone.h"

#include "gameplay/GameManager.h"
#include "platform/physics/rigid_body.h"

void ObjectiveZone::onUpdate() {
    if (done_ || !(kind == Kind::Park ? parked() : reached())) return;
    // Latched before the calls below, so one zone advances the list once even if it is activated
    // again.
    done_ = true;
    gameObject().setActive(false);
    if (next) next->setActive(true);
    if (level) level->Nextobjective();
}

bool ObjectiveZone::within(const engine::GameObject* player) const {
    if (!player) return false;
    const engine::Vector3 apart = player->transform().position() - transform().position();
    // Height is ignored, and squares are compared to spare a square root: 3 m by 4 m apart gives
    // 25, inside a radius of 6 (36).
    return apart.x * apart.x + apart.z * apart.z <= radius * radius;
}

// Walking, the character is the player; driving, the vehicle is.
bool ObjectiveZone::reached() const {
    const GameManager* vehicles = GameManager::Instance.get();
    if (!vehicles) return false;
    if (vehicles->TpsStatus == PlayerStatus::ThirdPerson) return within(vehicles->TPSPlayer.get());
    return within(vehicles->CurrentCar.get());
}

bool ObjectiveZone::parked() const {
    const GameManager* vehicles = GameManager::Instance.get();
    // Parking counts once the player is on foot, so the car tested is the one GameManager still
    // holds as CurrentCar.
    if (!vehicles || vehicles->TpsStatus != PlayerStatus::ThirdPerson) return false;
    const engine::GameObject* car = vehicles->CurrentCar.get();
    if (!within(car)) return false;
    const auto* body = car->getComponent<engine::RigidBody>();
    // A car without a rigid body has no speed to read and counts as standing still.
    return !body || body->velocity().magnitude() <= kParkedSpeed;
}
