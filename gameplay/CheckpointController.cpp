/*
 * Walks the checkpoint list by index, moving one listener from gate to gate. A gate's event calls
 * back into the controller, which releases that gate and either arms the next or finishes the
 * level.
 */
#include "gameplay/CheckpointController.h"

#include <cstddef>
#include <string>

#include "gameplay/UiManagerObject.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

void CheckpointController::onStart() {
    for (const engine::Ref<Checkpoint>& checkpoint : CheckpointsList) {
        if (checkpoint) checkpoint->gameObject().setActive(false);
    }
    CheckpointId = 0;
    // An empty list arms nothing, so completion is never reached from here.
    if (!CheckpointsList.empty()) SetCurrentCheckpoint(CheckpointsList.front().get());
}

// A gate missing from the scene halts the chain where it is rather than
// taking the level down; the timer still runs out on it.
void CheckpointController::SetCurrentCheckpoint(Checkpoint* checkpoint) {
    // Must come before the assignment: it works on the old CurrentCheckpoint and its token, and
    // otherwise the old gate would stay shown and listened to.
    ReleaseCurrent();
    CurrentCheckpoint = checkpoint;
    if (!checkpoint) {
        engine::log::error("CheckpointController: checkpoint " + std::to_string(CheckpointId) +
                           " is missing; the chain stops here");
        return;
    }
    // Held by handle: a checkpoint may outlive its controller.
    listening_ = checkpoint->CheckpointActivated.addListener(
        [self = engine::Ref<CheckpointController>(this)] {
            if (self) self->CheckpointActivated();
        });
    checkpoint->gameObject().setActive(true);
}

void CheckpointController::ReleaseCurrent() {
    if (!CurrentCheckpoint) return;
    CurrentCheckpoint->gameObject().setActive(false);
    CurrentCheckpoint->CheckpointActivated.removeListener(listening_);
    CurrentCheckpoint = nullptr;
}

void CheckpointController::CheckpointActivated() {
    ++CheckpointId;
    // With three gates the ids run 0, 1, 2; the third pass makes the id 3, which ends the chain.
    if (CheckpointId < static_cast<int>(CheckpointsList.size())) {
        SetCurrentCheckpoint(CheckpointsList[static_cast<std::size_t>(CheckpointId)].get());
        return;
    }
    ReleaseCurrent();
    CompleteLevel();
}

engine::Async CheckpointController::CompleteLevel() {
    // The wait is in real time, so a changed time scale doesn't stretch it; the HUD is looked up
    // only afterwards.
    co_await engine::waitRealMilliseconds(kCompleteDelayMilliseconds);
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->ShowComplete();
}
