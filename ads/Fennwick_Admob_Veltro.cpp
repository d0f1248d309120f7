// The secondary network's reports. None is connected in this game, so the
// formats stay with the primary network: a failure there switches a format
// over only once a secondary network has reported its start-up.
#include <string>

#include "ads/Fennwick_Admob.h"
#include "ads/Fennwick_Logger.h"
#include "platform/engine/log.h"

namespace Fennwick_Mediation {
namespace {

void interstitialFromPrimary(bool primary) {
    Fennwick_Admob::Interstitial_HighEcpm = primary;
    Fennwick_Admob::VeltroAds = !primary;
}

void rewardedFromPrimary(bool primary) {
    Fennwick_Admob::RewardVideo_High_Ecpm = primary;
    Fennwick_Admob::VeltroRewarded = !primary;
}

}  // namespace

std::string Fennwick_Admob::ownText() const {
    return gameObject().name() + " (Fennwick_Mediation.Fennwick_Admob)";
}

bool Fennwick_Admob::switchInterstitialToVeltro() {
    if (!veltroStarted_) return false;
    interstitialFromPrimary(false);
    return true;
}

bool Fennwick_Admob::switchRewardedToVeltro() {
    if (!veltroStarted_) return false;
    rewardedFromPrimary(false);
    return true;
}

void Fennwick_Admob::OnVeltroAdsAdLoaded(std::string_view adUnitId) {
    if (adUnitId == Veltro_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::Loaded;
        interstitialFromPrimary(false);
    } else if (adUnitId == Veltro_RewardedVideo) {
        rewardADs_Status = AdsLoadingStatus::Loaded;
        rewardedFromPrimary(false);
    }
}

void Fennwick_Admob::OnVeltroAdsFailedToLoad(std::string_view adUnitId, std::string_view message) {
    engine::log::info("FW_Error loading Ad Unit: " + std::string(adUnitId) + " - " + ownText() +
                      " - " + std::string(message));
    // Nothing loaded: the slot has no inventory, and the primary network serves it again.
    if (adUnitId == Veltro_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::NoInventory;
        interstitialFromPrimary(true);
    } else if (adUnitId == Veltro_RewardedVideo) {
        rewardADs_Status = AdsLoadingStatus::NoInventory;
        rewardedFromPrimary(true);
    }
}

void Fennwick_Admob::OnVeltroAdsShowFailure(std::string_view adUnitId, std::string_view message) {
    engine::log::info("FW_Error showing Ad Unit " + std::string(adUnitId) + ": " + ownText() +
                      " - " + std::string(message));
    if (adUnitId == Veltro_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::Loaded;
        interstitialFromPrimary(true);
    } else if (adUnitId == Veltro_RewardedVideo) {
        rewardADs_Status = AdsLoadingStatus::Loaded;
        rewardedFromPrimary(true);
    }
}

// A secondary show's start and a tap on it change nothing here.
void Fennwick_Admob::OnVeltroAdsShowStart(std::string_view) {}

void Fennwick_Admob::OnVeltroAdsShowClick(std::string_view) {}

void Fennwick_Admob::OnVeltroAdsShowComplete(std::string_view adUnitId) {
    if (adUnitId == Veltro_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::NotLoaded;
        interstitialFromPrimary(true);
    } else if (adUnitId == Veltro_RewardedVideo) {
        rewardedFromPrimary(true);
        deliverReward();
    }
}

void Fennwick_Admob::OnInitializationComplete() {
    Fennwick_Logger::Fw_LogEvent("FW_veltro_advertisement_initialized_done");
    veltroStarted_ = true;
}

void Fennwick_Admob::OnInitializationFailed(std::string_view message) {
    engine::log::info("FW_veltro_advertisement_initialization_failed: " + ownText() + " - " +
                      std::string(message));
}

}  // namespace Fennwick_Mediation
