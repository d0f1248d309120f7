#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/math/vector3.h"

#include "platform/engine/object.h"

class RCCButtons_Newe;

namespace engine {
class GameObject;
class DrivingButton;
}  // namespace engine

// Our driver for headless sessions. It plays through the player's own inputs:
// the walking joystick, the HUD's buttons (the objective panel's dismiss, get
// in, get out) and the driving pedals, steering and handbrake. Each frame it
// confirms the objective panel when it is up, walks to the vehicle's handle,
// gets in, drives to the live objective or checkpoint (steering toward it,
// braking for the turn that follows), stops and gets out where the objective
// asks for it, and throws the car into a handbrake slide on long open turns.
// In free mode it drives laps of the given round.
class Autopilot {
  public:
    // Free mode: laps round the blocks south of the open world's start.
    Autopilot();

    // Called once a frame, before the engine runs it.
    void drive();

  private:
    struct Target {
        engine::Vector3 point;
        // Where the road goes after the target, when known.
        std::optional<engine::Vector3> after;
        bool park = false;
    };

    std::optional<Target> objectiveTarget() const;
    std::optional<Target> freeTarget(engine::Vector3 from);
    void walkTo(engine::Vector3 point) const;
    void steer(engine::GameObject& car, const Target& target);
    static void press(const engine::Ref<engine::DrivingButton>& button, bool held);
    static void pressGetIn();
    static void pressGetOut();

    std::vector<engine::Vector3> freeRound_;
    engine::Ref<RCCButtons_Newe> controls_;
    std::size_t freeLeg_ = 0;
};
