/*
 * Swaps the first small banner for the big one on enable and back on disable, doing nothing when
 * no facade is found.
 */
#include "ads/RectBannerHandler.h"

#include "ads/Fw_AdsCall.h"
#include "platform/engine/objects.h"

namespace Fennwick_Mediation {

void RectBannerHandler::onEnable() {
    if (auto* ads = engine::findFirstObjectOfType<Fw_AdsCall>()) {
        ads->showBigBannerAD(BannerAnchor::BottomLeft);
        ads->hideBanner1();
    }
}

void RectBannerHandler::onDisable() {
    if (auto* ads = engine::findFirstObjectOfType<Fw_AdsCall>()) {
        ads->hideBigBanner();
        ads->showBanner1();
    }
}

}  // namespace Fennwick_Mediation
