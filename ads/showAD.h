#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

// A panel of test buttons for the ad formats. Each button looks up the facade
// and does nothing when there is none.
class showAD : public engine::Behaviour {
  public:
    // Set on the component: switched on when a test reward arrives.
    engine::Ref<engine::GameObject> reward;

    void showBanner();
    void loadInter();
    void showInt();
    void showReward();
    void rewardDone();
    void bigBanner();
};

}  // namespace Fennwick_Mediation
