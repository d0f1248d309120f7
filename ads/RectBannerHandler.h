#pragma once

#include "platform/engine/behaviour.h"

namespace Fennwick_Mediation {

// On a panel that carries the medium banner: while the panel is up the medium
// banner sits at the bottom left in place of the first small banner.
class RectBannerHandler : public engine::Behaviour {
  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Fennwick_Mediation
