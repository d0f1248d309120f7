#include "ads/Fw_AdsCall.h"

#include "ads/LoadingAds.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

void Fw_AdsCall::showRewardADsBoth(RewardUserDelegate reward) {
    if (a == 0) {
        showRewardVideo(std::move(reward));
        a = 1;
    } else {
        showRewardInt(std::move(reward));
        a = 0;
    }
}

void Fw_AdsCall::ShowRewardVideo() {
    // The reward can come after the facade is gone; then it is dropped.
    showRewardADsBoth([self = engine::Ref<Fw_AdsCall>(this)] {
        if (self) self->GiveReward();
    });
}

void Fw_AdsCall::GiveReward() {
    engine::log::info("RewardGiven");
}

void Fw_AdsCall::ShowInt(AfterLoading after) {
    LoadingAds::Notify = std::move(after);
}

}  // namespace Fennwick_Mediation
