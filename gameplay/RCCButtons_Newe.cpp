/*
 * Turns button, wheel, tilt and keyboard state into vehicle inputs once per frame. onUpdate first
 * mirrors the keys onto the buttons, then writes the resulting inputs to each vehicle
 * PlayerVehicles finds. `Nos` is shared by all those vehicles: setNos raises it, Drive boosts
 * while it is set, and EndBurst clears it, refills the tanks and settles the stored charge count.
 * FillNos refills the tanks without touching that count.
 */
#include "gameplay/RCCButtons_Newe.h"

#include <algorithm>
#include <string>

#include "gameplay/SetObjectActive.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/objects.h"
#include "platform/input.h"
#include "state/PrefsManager.h"

namespace {

// The stored control style that steers by tilting the device.
constexpr int kTiltStyle = 2;

struct KeyPair {
    engine::KeyCode first;
    engine::KeyCode second;
};

// A key of the pair went down this frame: pressed; else one came up: released;
// else the button is left to the touch input.
void Mirror(const engine::Ref<engine::DrivingButton>& button, KeyPair keys) {
    // Controls missing from the scene are skipped here and read as zero in Held, so a layout may
    // leave some out.
    if (!button) return;
    engine::Input& input = engine::input();
    // A press is tested first, so it wins when one key of the pair goes down in the frame the
    // other comes up.
    if (input.getKeyDown(keys.first) || input.getKeyDown(keys.second)) {
        button->setPressing(true);
    } else if (input.getKeyUp(keys.first) || input.getKeyUp(keys.second)) {
        button->setPressing(false);
    }
}

float Held(const engine::Ref<engine::DrivingButton>& button) {
    return button ? button->input() : 0.0f;
}

UiManagerObject* Hud() {
    return UiManagerObject::instance.get();
}

void ShowCount(const std::string& text) {
    if (Hud() && Hud()->NosCountText) Hud()->NosCountText->setText(text);
}

void ShowAdOffer(bool shown) {
    if (Hud()) SetObjectActive(Hud()->NosButton, shown);
}

}  // namespace

void RCCButtons_Newe::onStart() {
    // Returning here also leaves `nosGauge` empty, which makes GaugeLevel read the vehicle's own
    // tank.
    if (!settings || settings->controllerType != engine::ControllerType::Mobile) return;
    if (Hud()) nosGauge = Hud()->NosFiller;
    const int charges = PrefsManager::GetNosCounter();
    ShowCount(std::to_string(charges));
    if (charges <= 0) {
        ShowCount("");
        ShowAdOffer(true);
    }
}

void RCCButtons_Newe::onUpdate() {
    // Mirrored before driving, so a key press reaches the vehicles in the same frame.
    MirrorKeys();
    for (engine::VehicleController* controller : PlayerVehicles()) Drive(*controller);
}

void RCCButtons_Newe::setNos(bool input) {
    Nos = input;
}

void RCCButtons_Newe::FillNos() {
    ShowAdOffer(false);
    ShowCount(std::to_string(PrefsManager::GetNosCounter()));
    FillPlayerTanks();
}

std::vector<engine::VehicleController*> RCCButtons_Newe::PlayerVehicles() {
    // Searched afresh on each call, so a vehicle whose `canControl` changes is picked up or
    // dropped without registering anywhere.
    std::vector<engine::VehicleController*> found =
        engine::findObjectsOfType<engine::VehicleController>();
    std::erase_if(found, [](const engine::VehicleController* controller) {
        return !controller->canControl || controller->aiDriven;
    });
    return found;
}

void RCCButtons_Newe::FillPlayerTanks() {
    for (engine::VehicleController* controller : PlayerVehicles()) controller->nitrous = kFullTank;
}

void RCCButtons_Newe::MirrorKeys() const {
    using engine::KeyCode;
    Mirror(raceButton, {KeyCode::W, KeyCode::UpArrow});
    Mirror(brakeButton, {KeyCode::S, KeyCode::DownArrow});
    Mirror(leftButton, {KeyCode::A, KeyCode::LeftArrow});
    Mirror(rightButton, {KeyCode::D, KeyCode::RightArrow});
}

float RCCButtons_Newe::Steering() const {
    // Left and right held equally cancel out. Wheel and tilt are added on top and the sum is not
    // clamped here: a full right button of 1 plus a tilt of 0.3 at sensitivity 2 gives 1.6.
    float steer = Held(rightButton) - Held(leftButton);
    if (steeringWheel && steeringWheel->isActiveAndEnabled()) steer += steeringWheel->input();
    if (PrefsManager::GetControlls() == kTiltStyle) {
        steer += engine::input().acceleration().x * tiltSensitivity;
    }
    return steer;
}

void RCCButtons_Newe::Drive(engine::VehicleController& controller) {
    controller.gasInput = Held(raceButton);
    controller.brakeInput = Held(brakeButton);
    controller.steerInput = Steering();
    controller.handbrakeInput = Held(handbrakeButton);
    // Written every frame, so a vehicle that missed the end of a burst drops back to normal boost
    // on its next update.
    if (!Nos) {
        controller.boostInput = kNoBoost;
        return;
    }
    controller.boostInput = kBoost;
    // Replaces the pedal value set above: a burst runs at full throttle even with the race button
    // up.
    controller.gasInput = 1.0f;
    // The first vehicle found empty ends the burst for all. Those after it in onUpdate's loop see
    // `Nos` already false, so a burst costs at most one charge.
    if (GaugeLevel(controller) <= kGaugeEmpty) EndBurst(controller);
}

// The HUD's gauge; a vehicle driven without it (keyboard controls, no HUD) is
// read from its own tank, so its burst still ends.
float RCCButtons_Newe::GaugeLevel(const engine::VehicleController& controller) const {
    // Both sources are on a 0 to 1 scale: a tank of 5 out of 100 reads 0.05, which is just low
    // enough to end the burst.
    return nosGauge ? nosGauge->fillAmount() : controller.nitrous / kFullTank;
}

void RCCButtons_Newe::EndBurst(engine::VehicleController& controller) {
    Nos = false;
    controller.boostInput = kNoBoost;
    controller.gasInput = 0.0f;
    FillPlayerTanks();
    const int charges = PrefsManager::GetNosCounter();
    // With 3 stored, 2 is saved and shown. With 1 stored, the number is blanked and the offer
    // appears, while the stored value stays as it was.
    if (charges < kChargesToCount) {
        ShowCount("");
        ShowAdOffer(true);
    } else {
        PrefsManager::SetNosCounter(charges - 1);
        ShowCount(std::to_string(charges - 1));
    }
}
