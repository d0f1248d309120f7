#pragma once

#include "platform/engine/behaviour.h"
#include "platform/event.h"
#include "platform/physics/collider.h"

// One gate of the level's checkpoint chain. Only the current gate has its
// controller listening; the player passing it advances the chain and flashes the
// HUD's checkpoint effect with its sound.
class Checkpoint : public engine::Behaviour {
  public:
    static constexpr float kEffectSeconds = 1.5f;

    // The controller listens here while this is the current checkpoint.
    engine::Event<> CheckpointActivated;
    // Chooses the final-checkpoint effect; completion is the controller's count.
    bool IsFinalCheckPoint = false;

    void OffEffect();

    void onTriggerEnter(engine::Collider& other) override;
};
