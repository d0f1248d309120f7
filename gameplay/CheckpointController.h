#pragma once

#include <vector>

#include "gameplay/Checkpoint.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/event.h"

// Runs the level's checkpoints in order: only the current one is shown and
// listened to; passing the last completes the level a second later.
class CheckpointController : public engine::Behaviour {
  public:
    static constexpr std::int64_t kCompleteDelayMilliseconds = 1000;

    // In the order the player must pass them.
    std::vector<engine::Ref<Checkpoint>> CheckpointsList;

    void SetCurrentCheckpoint(Checkpoint* checkpoint);
    // The current checkpoint was passed.
    void CheckpointActivated();

  protected:
    void onStart() override;

  private:
    void ReleaseCurrent();
    engine::Async CompleteLevel();

    engine::Ref<Checkpoint> CurrentCheckpoint;
    int CheckpointId = 0;
    engine::Event<>::Token listening_ = 0;
};
