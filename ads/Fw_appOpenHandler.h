#pragma once

#include "platform/engine/behaviour.h"

namespace Fennwick_Mediation {

// The app-open ad controller. For now it only takes load requests: each writes
// the load line to the debug log. Holding the loaded ad, its 4-hour expiry and
// showing it on return to the game arrive with the ad-network client.
class Fw_appOpenHandler : public engine::Behaviour {
  public:
    void LoadAppOpenAd();
};

}  // namespace Fennwick_Mediation
