#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// Swaps one vehicle between its traffic form and its drivable form by showing
// and hiding the two forms' bodies, colliders and wheels.
class ChangeCarTrafficToPlayer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TrafficCarCol;
    engine::Ref<engine::GameObject> VehicleCarCol;
    engine::Ref<engine::GameObject> VehicleCarWheel;
    engine::Ref<engine::GameObject> TrafficAiBody;
    engine::Ref<engine::GameObject> VehicleCarBody;

    void ChangeToTrafficAi();
    void ChangeToPlayer();

  private:
    void ShowForm(bool traffic);
};
