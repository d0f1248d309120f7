/*
 * Turns the brake input into the material's emission each frame: on in every frame the brake is
 * pressed, off once when it is released.
 */
#include "driving/BrakeEmissionController.h"

void BrakeEmissionController::onUpdate() {
    // With the controller missing or disabled, the lights stay as they last were.
    if (!carController || !carController->enabled()) return;
    if (carController->brakeInput > 0.0f) {
        isBraking = true;
        SetEmission(true);
    } else if (isBraking) {
        isBraking = false;
        SetEmission(false);
    }
}

void BrakeEmissionController::SetEmission(bool enable) {
    if (!emissionMaterial) return;
    if (enable) {
        emissionMaterial->enableKeyword(kEmissionKeyword);
        emissionMaterial->setEmissionLighting(engine::EmissionLighting::Realtime);
    } else {
        emissionMaterial->disableKeyword(kEmissionKeyword);
        emissionMaterial->setEmissionLighting(engine::EmissionLighting::EmissiveIsBlack);
    }
}
