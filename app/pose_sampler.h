#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/object.h"

class TimeController;

// The player's pose for the timeline, a few times a second of game time: where
// the walking character or the driven vehicle is, its heading and ground
// speed, whether it walks or drives, the driven car's drift gauge and, in a
// level, the seconds left on the timer. Getting in or out is sampled at once,
// so the driven and walked paths start where the switch happened. Only game
// time decides when a sample is due: the same run gives the same samples.
class PoseSampler {
  public:
    static constexpr double kInterval = 0.2;  // seconds of game time

    // The sample due now, if one is; nothing outside the gameplay scene.
    std::optional<nlohmann::json> sample();

  private:
    long long slot_ = -1;
    std::optional<bool> driving_;
    engine::Ref<TimeController> timer_;
};
