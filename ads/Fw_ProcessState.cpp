/*
 * Puts the static state of the ad classes back to its starting values by plain assignment, in one
 * function. A new static member has to be added here by hand, or its value carries over into the
 * next session.
 */
#include "ads/Fw_ProcessState.h"

#include "ads/Fennwick_Admob.h"
#include "ads/Fw_appOpenHandler.h"
#include "ads/LoadingAds.h"

namespace Fennwick_Mediation {

void Fw_ResetProcessState() {
    for (auto* status : {&Fw_AdsCall::rewardADs_Status, &Fw_AdsCall::rewardInterstitial_Status,
                         &Fw_AdsCall::interstitial_Status, &Fw_AdsCall::smallBanner_Status,
                         &Fw_AdsCall::small2ndBanner_Status, &Fw_AdsCall::bigBanner_Status})
        *status = AdsLoadingStatus::NotLoaded;
    for (auto* flag :
         {&Fennwick_Admob::isSmallBannerLoadedFirst, &Fennwick_Admob::isSmallBannerLoadedSecond,
          &Fennwick_Admob::isMediumBannerLoaded, &Fennwick_Admob::VeltroAds,
          &Fennwick_Admob::VeltroRewarded, &Fennwick_Admob::Logs,
          &Fennwick_Admob::isFirebaseInitialized})
        *flag = false;
    // These two start true, the opposite of VeltroAds and VeltroRewarded cleared above; the mode
    // switches write each pair as opposites.
    Fennwick_Admob::Interstitial_HighEcpm = true;
    Fennwick_Admob::RewardVideo_High_Ecpm = true;
    Fennwick_Admob::Int_Veltro.clear();
    Fennwick_Admob::RewardVideo_Veltro.clear();
    // Dropping the callback also releases whatever it captured.
    Fennwick_Admob::NotifyReward = nullptr;
    Fennwick_Admob::Instance = {};
    Fw_appOpenHandler::Instance = {};
    LoadingAds::Notify = nullptr;
}

}  // namespace Fennwick_Mediation
