#pragma once

#include <cstddef>

#include "platform/engine/behaviour.h"

namespace engine {

class Engine;

// Calls one per-frame hook on every started, running behaviour, in start order.
class FrameDispatch {
  public:
    enum class Phase { PhysicsStep, Update, LateUpdate, BeforeRender, Gui };
    static constexpr std::size_t kPhaseCount = 5;

    static void run(Engine& engine, Phase phase);
    // Enters a behaviour that has just started into every phase.
    static void enter(Engine& engine, Behaviour& behaviour);
    // Drops destroyed behaviours and unused hooks from the phase lists.
    static void compact(Engine& engine);

  private:
    static Behaviour::Hook hookOf(std::size_t phase);
    template <Phase phase, Behaviour::Hook hook, class Call>
    static void dispatch(Engine& engine, Call call);
};

}  // namespace engine
