/*
 * Reports the player's pass to whoever listens, then shows a timed effect on the shared HUD.
 */
#include "gameplay/Checkpoint.h"

#include "gameplay/SetObjectActive.h"
#include "gameplay/Tags.h"
#include "gameplay/UiManagerObject.h"

void Checkpoint::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag(Tags::Player) || CheckpointActivated.listenerCount() == 0) return;
    // The controller's listener runs inside this call, so this gate is already hidden and released
    // when the effect starts.
    CheckpointActivated.invoke();
    UiManagerObject* hud = UiManagerObject::instance.get();
    if (!hud) return;
    SetObjectActive(IsFinalCheckPoint ? hud->FinalCheckPointEffect : hud->CheckPointEffect, true);
    if (hud->CheckPointCollectSound) hud->CheckPointCollectSound->play();
    invoke("OffEffect", kEffectSeconds, [this] { OffEffect(); });
}

void Checkpoint::OffEffect() {
    UiManagerObject* hud = UiManagerObject::instance.get();
    if (!hud) return;
    // Both effects are turned off, so it doesn't matter which one was shown.
    SetObjectActive(hud->CheckPointEffect, false);
    SetObjectActive(hud->FinalCheckPointEffect, false);
}
