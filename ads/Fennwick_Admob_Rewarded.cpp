// The two rewarded formats. The rewarded video grants when its content opens,
// the rewarded interstitial when it closes; either way the reward callback is
// NotifyReward, the one of the latest show request, run on the main thread.
#include <sstream>
#include <string>

#include "ads/Fennwick_Admob.h"
#include "ads/Fennwick_Logger.h"
#include "ads/Fennwick_Logging.h"
#include "ads/Fw_AdRequests.h"
#include "ads/Fw_LoadAnswer.h"
#include "ads/Fw_MainThread.h"
#include "platform/ad_network/ad_network.h"
#include "platform/analytics.h"
#include "platform/toast.h"

namespace Fennwick_Mediation {
namespace {

using Events = Fw_AdmobEvents;

// Matches the function pointer type of Fw_LoadLines::write, so it can be handed to Fw_LoadAnswer;
// Fennwick_Logging::Log takes a string_view and would not convert.
void debugLine(const std::string& line) {
    Fennwick_Logging::Log(line);
}

void send(Events value) {
    Fennwick_Logger::Fw_LogSender(value);
}

// Read afresh at each call, so work posted to the main thread goes by the mode of the frame it
// runs in, not by the mode when the ad event fired.
bool primary() {
    return Fennwick_Admob::RewardVideo_High_Ecpm;
}

// A reward amount as the network reports it: "10", "2.5".
std::string amountText(double amount) {
    // Default stream formatting keeps at most six significant digits and drops trailing zeros,
    // where std::to_string would turn 10 into "10.000000".
    std::ostringstream text;
    text << amount;
    return text.str();
}

void toastNothingLoaded() {
    engine::toast().show(Fennwick_Admob::AdNotAvailable, engine::ToastLength::Short);
}

}  // namespace

void Fennwick_Admob::deliverReward() {
    // Emptied before the call: a second report finds null and grants nothing, and a reward
    // callback that requests another show can store a new NotifyReward without losing it on
    // return.
    RewardUserDelegate reward = std::exchange(NotifyReward, nullptr);
    if (!reward) return;
    ++rewardsDelivered_;
    reward();
}

// Rewarded video.

bool Fennwick_Admob::checkRewardAD() {
    return rewardBasedVideo && rewardBasedVideo->canShowAd();
}

// Sends one request at a time, and none while a showable ad is held. The answer comes back on the
// main thread through rewardedAnswered, which keeps the ad or records the failure.
void Fennwick_Admob::loadRewardVideoAD() {
    if (!isAdmobInitialized || checkRewardAD()) return;
    // Both conditions are needed. A successful answer leaves the status at Loading until the ad's
    // events move it, so the status alone would block the replacement of an ad that expired
    // unshown; rewardedRequested_ is already false by then and lets the new request through.
    if (rewardADs_Status == AdsLoadingStatus::Loading && rewardedRequested_) return;
    // Tested before any state changes: a call made offline leaves status and flag as they were, so
    // a later call can still send the request.
    if (!Fw_Online() || !primary()) return;
    RewardVideo_Veltro.add(this, [controller = self()] {
        if (controller) controller->loadRewardVideoAD();
    });
    send(Events::Fw_LoadRewardedVideo_High_Ecpm);
    // Status and flag are set together, so a second call before the answer stops at the check
    // above.
    rewardADs_Status = AdsLoadingStatus::Loading;
    rewardedRequested_ = true;
    adnet::network().loadRewarded(
        rewardedVideo, {},
        Fw_LoadAnswer<adnet::RewardedAd>(
            self(),
            {debugLine, "FW_Rewarded ad failed to load an ad with error : ",
             "FW_Rewarded ad loaded with response : ",
             "FW_Unexpected error: Rewarded load event fired with null ad and null error."},
            [](Fennwick_Admob& admob, std::shared_ptr<adnet::RewardedAd> ad, bool error) {
                admob.rewardedAnswered(std::move(ad), error);
            }));
}

void Fennwick_Admob::rewardedAnswered(std::shared_ptr<adnet::RewardedAd> ad, bool error) {
    // Lowered for every outcome, otherwise the next load could be taken for a duplicate of this
    // one.
    rewardedRequested_ = false;
    if (ad) {
        // On this path the retry entry stays registered; the impression, opening or closing
        // handler removes it while the primary network is in use.
        rewardBasedVideo = ad;
        bindRewarded(ad);
        return;
    }
    rewardADs_Status = AdsLoadingStatus::NoInventory;
    // The request is over: its retry entry goes with it.
    RewardVideo_Veltro.remove(this);
    // Only a reported error tries the switch; an answer with neither ad nor error stops at
    // NoInventory. switchRewardedToVeltro() returns false until the secondary network has reported
    // its start-up, and then no hook runs.
    if (error && switchRewardedToVeltro() && !RewardVideo_Veltro.empty()) {
        RewardVideo_Veltro.invoke();
    }
}

// Each handler writes its debug line where the network calls it and posts any change of state to
// the main thread. The handlers hold a Ref, not a bare pointer, so a report that arrives after the
// controller is gone changes nothing.
void Fennwick_Admob::bindRewarded(const std::shared_ptr<adnet::RewardedAd>& ad) {
    const engine::Ref<Fennwick_Admob> controller = self();
    adnet::FullScreenAdEvents events;
    events.impressionRecorded = [controller] {
        debugLine("FW_Rewarded ad recorded an impression.");
        onMainThread(controller, [](Fennwick_Admob& admob) {
            if (!primary()) return;
            RewardVideo_Veltro.remove(&admob);
            rewardADs_Status = AdsLoadingStatus::Loaded;
            send(Events::Fw_RewardedVideo_Loaded_High_Ecpm);
        });
    };
    events.clicked = [] { debugLine("FW_Rewarded ad was clicked."); };
    events.fullScreenContentOpened = [controller] {
        debugLine("FW_Rewarded ad full screen content opened.");
        onMainThread(controller, [](Fennwick_Admob& admob) {
            if (!primary()) return;
            RewardVideo_Veltro.remove(&admob);
            rewardADs_Status = AdsLoadingStatus::NotLoaded;
            // The viewer has the reward from here, even if the video is closed early.
            admob.deliverReward();
            send(Events::Fw_RewardedVideo_Displayed_High_Ecpm);
        });
    };
    events.fullScreenContentClosed = [controller] {
        debugLine("FW_Rewarded ad full screen content closed.");
        onMainThread(controller, [](Fennwick_Admob& admob) {
            if (!primary()) return;
            RewardVideo_Veltro.remove(&admob);
            rewardADs_Status = AdsLoadingStatus::NotLoaded;
            debugLine("FW_ Admob:rad:Closed_H_Ecpm");
            send(Events::Fw_RewardedVideo_Closed_High_Ecpm);
            // The next ad is requested as soon as this one closes; the request goes out only if
            // the ad just shown no longer answers canShowAd(), because checkRewardAD() still looks
            // at it.
            admob.loadRewardVideoAD();
        });
    };
    events.fullScreenContentFailed = [controller](const adnet::AdError& error) {
        debugLine("FW_Rewarded ad failed to open full screen content with error : " +
                  error.message);
        onMainThread(controller, [](Fennwick_Admob& admob) { admob.rewardedFailed(); });
    };
    ad->setEvents(std::move(events));
}

void Fennwick_Admob::rewardedFailed() {
    if (!primary()) return;
    rewardADs_Status = AdsLoadingStatus::NoInventory;
    send(Events::Fw_RewardedVideo_NoInventory_High_Ecpm);
    // The switch is evaluated first, so the format moves to the secondary network even when no
    // retry hook is waiting.
    if (switchRewardedToVeltro() && !RewardVideo_Veltro.empty()) RewardVideo_Veltro.invoke();
}

void Fennwick_Admob::showRewardVideo(RewardUserDelegate reward) {
    if (!primary()) {
        // Only the secondary network's show-complete report can grant this one.
        markAdShowing();
        NotifyReward = std::move(reward);
        return;
    }
    // Stored before the checks below, so a request that shows nothing still replaces the callback
    // of an earlier one.
    NotifyReward = std::move(reward);
    send(Events::Fw_ShowRewardedVideo_High_Ecpm);
    if (!rewardBasedVideo) {
        toastNothingLoaded();
        return;
    }
    // An ad that is held but can no longer be shown ends the request without the toast, which is
    // kept for the case of no ad at all.
    if (!rewardBasedVideo->canShowAd()) return;
    markAdShowing();
    send(Events::Fw_RewardedVideo_WillDisplay_High_Ecpm);
    engine::analytics().adEvent(engine::AdAction::Show, engine::AdType::RewardedVideo, "Admob",
                                "Admob_Rewarded");
    // The network's own report of the earned reward is only written down: the
    // reward is the callback's, at the opening.
    rewardBasedVideo->show([](const adnet::Reward& earned) {
        debugLine("FW_Rewarded ad granted a reward: " + amountText(earned.amount) + " " +
                  earned.type);
    });
}

// Rewarded interstitial.

bool Fennwick_Admob::checkRewardIntAD() {
    // An ad held past its expiry is not loaded any more: a new load may replace it.
    return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded &&
           rewardedInterstitialAd->canShowAd();
}

// Follows the rewarded video's load, but registers no retry hook and does not ask primary(): the
// secondary network's switch does not cover this format.
void Fennwick_Admob::loadRewardInt() {
    if (!isAdmobInitialized || checkRewardIntAD()) return;
    // As with the video, the status stays at Loading after a successful answer, so the request
    // flag decides whether a load is really under way.
    if (rewardInterstitial_Status == AdsLoadingStatus::Loading && rewardedIntRequested_) return;
    if (!Fw_Online()) return;
    send(Events::Fw_LoadRewardedInterstitialAd_H_ECPM);
    rewardInterstitial_Status = AdsLoadingStatus::Loading;
    rewardedIntRequested_ = true;
    adnet::network().loadRewardedInterstitial(
        rewardInterstitial, {},
        Fw_LoadAnswer<adnet::RewardedInterstitialAd>(
            self(),
            {debugLine, "FW_Rewarded interstitial ad failed to load an ad with error : ",
             "FW_Rewarded interstitial ad loaded with response : ",
             "FW_Unexpected error: Rewarded interstitial load event fired with null ad and null "
             "error."},
            [](Fennwick_Admob& admob, std::shared_ptr<adnet::RewardedInterstitialAd> ad, bool) {
                admob.rewardedIntAnswered(std::move(ad));
            }));
}

// An error and an empty answer both arrive here as a null ad and are treated alike. An ad held
// from before is left in place then.
void Fennwick_Admob::rewardedIntAnswered(std::shared_ptr<adnet::RewardedInterstitialAd> ad) {
    rewardedIntRequested_ = false;
    if (!ad) {
        rewardInterstitial_Status = AdsLoadingStatus::NoInventory;
        return;
    }
    rewardedInterstitialAd = ad;
    // Goes with the pointer: checkRewardIntAD() and showRewardInt() need both. The closing handler
    // lowers this flag and leaves the pointer set.
    rewardedInterstitialHighECPMLoaded = true;
    bindRewardedInt(ad);
}

void Fennwick_Admob::bindRewardedInt(const std::shared_ptr<adnet::RewardedInterstitialAd>& ad) {
    const engine::Ref<Fennwick_Admob> controller = self();
    // Weak, so that the ad's own handlers do not keep it alive. If A closes after B has replaced
    // it, lock() gives A or null; neither equals B, so B stays marked as loaded.
    const std::weak_ptr<adnet::RewardedInterstitialAd> which = ad;
    adnet::FullScreenAdEvents events;
    events.impressionRecorded = [] {
        debugLine("FW_Rewarded interstitial ad recorded an impression.");
    };
    events.clicked = [] { debugLine("FW_Rewarded interstitial ad was clicked."); };
    events.fullScreenContentOpened = [controller] {
        debugLine("FW_Rewarded interstitial ad has presented.");
        onMainThread(controller, [](Fennwick_Admob&) {
            rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
            send(Events::Fw_RewardedInterstitialAdDisplayed_H_ECPM);
        });
    };
    events.fullScreenContentClosed = [controller, which] {
        debugLine("FW_Rewarded interstitial ad has dismissed presentation.");
        onMainThread(controller, [which](Fennwick_Admob& admob) {
            // Only the ad held counts as loaded: one that closes after a newer
            // one has loaded must not unload that one.
            if (admob.rewardedInterstitialAd == which.lock())
                admob.rewardedInterstitialHighECPMLoaded = false;
            rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
            send(Events::Fw_RewardedInterstitialAdClosed_H_ECPM);
            admob.deliverReward();
            // Must come after the loaded flag is lowered: with the flag still up,
            // checkRewardIntAD() could take the closed ad for a loaded one and skip the request.
            // If a newer showable ad is held, no request is sent.
            admob.loadRewardInt();
        });
    };
    events.fullScreenContentFailed = [controller](const adnet::AdError&) {
        onMainThread(controller, [](Fennwick_Admob&) {
            rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
            debugLine("FW_Admob:riad:FailedToShow:HCPM");
        });
    };
    ad->setEvents(std::move(events));
}

void Fennwick_Admob::showRewardInt(RewardUserDelegate reward) {
    NotifyReward = std::move(reward);
    send(Events::Fw_ShowRewardedInterstitialAd_H_ECPM);
    if (!rewardedInterstitialAd) {
        toastNothingLoaded();
        return;
    }
    // Reached with the flag down when the held ad has already been shown and closed: nothing is
    // shown and no toast appears.
    if (!rewardedInterstitialHighECPMLoaded) return;
    markAdShowing();
    engine::analytics().adEvent(engine::AdAction::Show, engine::AdType::RewardedVideo, "Admob",
                                "Admob_Rewarded_inter");
    rewardedInterstitialAd->show([controller = self()](const adnet::Reward& earned) {
        // On the network's thread: hand the report over, like every other.
        onMainThread(controller,
                     [earned](Fennwick_Admob& admob) { admob.userEarnedRewardCallback(earned); });
    });
}

// The earned report grants nothing here; the closing handler pays the reward through
// deliverReward().
void Fennwick_Admob::userEarnedRewardCallback(const adnet::Reward&) {}

}  // namespace Fennwick_Mediation
