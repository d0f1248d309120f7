#pragma once

#include <cstdint>

#include "gameplay/PlayerStatus.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/physics/collider.h"

// Water that fails the level: the player falls in, the view stays where it is
// while they sink, and the fail panel follows a moment of real time later. It
// fires once.
class Forwater : public engine::Behaviour {
  public:
    static constexpr std::int64_t kSinkMilliseconds = 2000;

    void onTriggerEnter(engine::Collider& other) override;

  private:
    static bool Drowns(const engine::Collider& other);
    engine::Async Sink(PlayerStatus status);
};
