#pragma once

#include "gameplay/TimeController.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

// The level timer's extra-time offer, the panel behind
// TimeController::getTimeButton: two more minutes for a rewarded video, one
// more for the shorter rewarded interstitial. The time is added when the ad
// network grants the reward, and the offer then goes (once per level). Without
// an ad facade, or when no ad is shown, nothing happens; a reward that comes
// after the level has gone adds nothing.
class ExtraTimeOffer : public engine::Behaviour {
  public:
    engine::Ref<TimeController> timer;

    void WatchForTwoMinutes();
    void WatchForOneMinute();
};
