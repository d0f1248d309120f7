/*
 * Offers the get-in button while the character touches a vehicle's handle, and records that
 * vehicle as GameManager's CurrentCar. Stay callbacks raise the offer; leaving the handle or being
 * disabled withdraws it, with Offer keeping the button and `offering_` in step.
 */
#include "gameplay/TpsTriger.h"

#include "gameplay/GameControl.h"
#include "gameplay/GameManager.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/Tags.h"
#include "platform/character.h"
#include "platform/engine/game_object.h"
#include "platform/vehicle/vehicle_controller.h"

// A handle on something without a vehicle controller offers nothing.
void TpsTriger::onTriggerStay(engine::Collider& other) {
    if (!other.compareTag(Tags::Carhandle)) return;
    auto* input = getComponentInParent<engine::CharacterInput>();
    // A character whose input is missing or switched off must not change CurrentCar or raise the
    // button.
    if (!input || !input->enabled()) return;
    auto* owner = other.getComponentInParent<engine::VehicleController>();
    GameManager* vehicles = GameManager::Instance.get();
    if (!owner || !vehicles) return;
    // Set before the button shows, so a press finds its vehicle. Leaving the handle does not clear
    // it.
    vehicles->CurrentCar = owner->gameObject();
    Offer(true);
}

void TpsTriger::onTriggerExit(engine::Collider& other) {
    if (other.compareTag(Tags::Carhandle)) Offer(false);
}

void TpsTriger::onDisable() {
    // The button is shared through GameControl, so a character that did not raise it leaves it
    // alone.
    if (offering_) Offer(false);
}

void TpsTriger::Offer(bool shown) {
    offering_ = shown;
    if (GameControl* controls = GameControl::manager.get()) {
        SetObjectActive(controls->getInVehicle, shown);
    }
}
