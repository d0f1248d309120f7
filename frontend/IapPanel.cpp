#include "frontend/IapPanel.h"

#include "ads/Fw_AdsCall.h"
#include "frontend/Data.h"
#include "platform/engine/object.h"
#include "platform/engine/objects.h"

void IapPanel::ShowRewardedAd(int AdType) {
    Data::AdType = AdType;
    auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
    if (!ads) return;
    ads->showRewardADsBoth([self = engine::Ref<IapPanel>(this)] {
        if (self) self->GiverewaredNow();
    });
}

void IapPanel::GiverewaredNow() {
    Data::RewardedAdWatched();
}
