/*
 * Forwards scene buttons to the ad facade, the reward dispatcher and the interstitial pacing,
 * holding no state itself.
 */
#include "frontend/IapPanel.h"

#include "ads/Fw_AdsCall.h"
#include "frontend/Data.h"
#include "platform/engine/object.h"
#include "platform/engine/objects.h"
#include "state/InterstitialPacing.h"

namespace {

Fennwick_Mediation::Fw_AdsCall* Ads() {
    return engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
}

}  // namespace

void IapPanel::ShowRewardedAd(int AdType) {
    // Stored before the request, so the code is in place however soon the reward callback runs.
    Data::AdType = AdType;
    auto* ads = Ads();
    if (!ads) return;
    ads->showRewardADsBoth([self = engine::Ref<IapPanel>(this)] {
        if (self) self->GiverewaredNow();
    });
}

void IapPanel::GiverewaredNow() {
    Data::RewardedAdWatched();
}

void IapPanel::LoadInter() {
    InterstitialPacing::Preload();
}

void IapPanel::ShowInter() {
    // Makes sure a request has been made before the show.
    LoadInter();
    InterstitialPacing::Show();
    LoadInter();
}

void IapPanel::HideMediumBanner() {
    if (auto* ads = Ads()) ads->hideBigBanner();
}
