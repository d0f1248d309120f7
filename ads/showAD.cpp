/*
 * Passes the panel's button calls to the ads facade, found afresh each time; showReward also hands
 * over a callback that leads to rewardDone.
 */
#include "ads/showAD.h"

#include "ads/Fw_AdsCall.h"
#include "platform/engine/objects.h"

namespace Fennwick_Mediation {
namespace {

Fw_AdsCall* facade() {
    // Null when no facade is found, so callers test the result before use.
    return engine::findFirstObjectOfType<Fw_AdsCall>();
}

}  // namespace

void showAD::showBanner() {
    if (Fw_AdsCall* ads = facade()) {
        ads->showBanner1();
        ads->showBanner2();
    }
}

void showAD::loadInter() {
    if (Fw_AdsCall* ads = facade()) ads->loadInterstitialAD();
}

void showAD::showInt() {
    if (Fw_AdsCall* ads = facade()) ads->showInterstitialAD();
}

void showAD::showReward() {
    Fw_AdsCall* ads = facade();
    if (!ads) return;
    // A reward that arrives after the panel is gone is dropped.
    ads->showRewardADsBoth([self = engine::Ref<showAD>(this)] {
        if (self) self->rewardDone();
    });
}

void showAD::rewardDone() {
    // The object is optional; without it the reward has no effect here.
    if (reward) reward->setActive(true);
}

void showAD::bigBanner() {
    if (Fw_AdsCall* ads = facade()) ads->showBigBannerAD(BannerAnchor::Center);
}

}  // namespace Fennwick_Mediation
