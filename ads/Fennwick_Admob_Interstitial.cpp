// The interstitial: loaded early at the game's break points, shown at the
// break itself no more often than the interval allows.
#include <string>

#include "ads/Fennwick_Admob.h"
#include "ads/Fennwick_Logger.h"
#include "ads/Fw_AdRequests.h"
#include "ads/Fw_LoadAnswer.h"
#include "ads/Fw_MainThread.h"
#include "platform/ad_network/ad_network.h"
#include "platform/analytics.h"
#include "platform/engine/log.h"

namespace Fennwick_Mediation {
namespace {

using Events = Fw_AdmobEvents;

// A plain function, so that it can also be handed to Fw_LoadAnswer as the log sink.
void logEvent(const std::string& text) {
    Fennwick_Logger::Fw_LogEvent(text);
}

bool primary() {
    return Fennwick_Admob::Interstitial_HighEcpm;
}

}  // namespace

bool Fennwick_Admob::checkInterstitialAD() {
    // Asks the ad itself and not the status, which still reads Loading while a loaded ad waits to
    // be shown.
    return Interstitial_High_Ecpm && Interstitial_High_Ecpm->canShowAd();
}

void Fennwick_Admob::loadInterstitialAD() {
    if (!isAdmobInitialized || checkInterstitialAD()) return;
    // Both parts are needed. If a held ad can no longer be shown, the status still reads Loading
    // but no request is out, and a new load must go ahead.
    if (interstitial_Status == AdsLoadingStatus::Loading && interstitialRequested_) return;
    if (!Fw_Online()) return;
    if (!primary()) {
        logEvent("FW_Load_Veltro_Int");
        return;
    }
    // Leaves a way to run this load again should the format move to the secondary network. The
    // entry is keyed by the controller, so it can be removed on an answer without an ad, on
    // display or at destruction.
    Int_Veltro.add(this, [controller = self()] {
        if (controller) controller->loadInterstitialAD();
    });
    Fennwick_Logger::Fw_LogSender(Events::Fw_LoadInterstitial_High_Ecpm);
    // Status and request mark are set before the call, so the answer always finds them in place
    // and a second load returns early.
    interstitial_Status = AdsLoadingStatus::Loading;
    interstitialRequested_ = true;
    adnet::network().loadInterstitial(
        interstitialID, {},
        Fw_LoadAnswer<adnet::InterstitialAd>(
            self(),
            {logEvent, "FW_Interstitial ad failed to load an ad with error : ",
             "FW_Interstitial ad loaded with response : ",
             "FW_Unexpected error: Interstitial load event fired with null ad and null error."},
            [](Fennwick_Admob& admob, std::shared_ptr<adnet::InterstitialAd> ad, bool) {
                admob.interstitialAnswered(std::move(ad));
            }));
}

void Fennwick_Admob::interstitialAnswered(std::shared_ptr<adnet::InterstitialAd> ad) {
    // Cleared for either answer; left set, it would block later loads while the status reads
    // Loading.
    interstitialRequested_ = false;
    if (!ad) {
        interstitial_Status = AdsLoadingStatus::NoInventory;
        // The request is over: its retry entry goes with it.
        Int_Veltro.remove(this);
        return;
    }
    // The status stays Loading until the impression.
    Interstitial_High_Ecpm = ad;
    // Bound as soon as the ad is held, so its handlers are in place before any show.
    bindInterstitial(ad);
}

void Fennwick_Admob::bindInterstitial(const std::shared_ptr<adnet::InterstitialAd>& ad) {
    const engine::Ref<Fennwick_Admob> controller = self();
    // Weak, because the ad keeps these handlers and would otherwise hold itself alive.
    const std::weak_ptr<adnet::InterstitialAd> which = ad;
    adnet::FullScreenAdEvents events;
    events.paid = [](const adnet::AdValue& value) {
        logEvent("FW_Interstitial ad paid " + std::to_string(value.valueMicros) + " " +
                 value.currencyCode + ".");
    };
    events.impressionRecorded = [controller] {
        logEvent("FW_Interstitial ad recorded an impression.");
        onMainThread(controller, [](Fennwick_Admob& admob) {
            if (!primary()) return;
            interstitial_Status = AdsLoadingStatus::Loaded;
            Fennwick_Logger::Fw_LogSender(Events::Fw_Interstitial_Loaded_High_Ecpm);
            Int_Veltro.remove(&admob);
        });
    };
    events.clicked = [] { logEvent("FW_Interstitial ad was clicked."); };
    events.fullScreenContentOpened = [controller] {
        logEvent("FW_Interstitial ad full screen content opened.");
        onMainThread(controller, [](Fennwick_Admob& admob) {
            // Set ahead of the mode check, so the status is corrected even if the format has moved
            // to the secondary network meanwhile.
            interstitial_Status = AdsLoadingStatus::NotLoaded;
            if (!primary()) return;
            Fennwick_Logger::Fw_LogSender(Events::Fw_Interstitial_Displayed_High_Ecpm);
            Int_Veltro.remove(&admob);
        });
    };
    events.fullScreenContentClosed = [controller, which] {
        logEvent("FW_Interstitial ad full screen content closed.");
        onMainThread(controller, [which](Fennwick_Admob& admob) {
            Fennwick_Logger::Fw_LogSender(Events::Fw_Interstitial_Closed_High_Ecpm);
            interstitial_Status = AdsLoadingStatus::NotLoaded;
            if (!primary()) return;
            // The ad that closed, not whichever has loaded since; and the field
            // lets go of it, so nothing uses it after its destruction.
            if (const auto closed = which.lock()) {
                closed->destroy();
                // If ad A closes after B has taken the field, A is destroyed and B stays ready to
                // show.
                if (admob.Interstitial_High_Ecpm == closed) admob.Interstitial_High_Ecpm.reset();
            }
            Int_Veltro.remove(&admob);
        });
    };
    events.fullScreenContentFailed = [controller](const adnet::AdError& error) {
        logEvent("FW_Interstitial ad failed to open full screen content with error : " +
                 error.message);
        onMainThread(controller, [](Fennwick_Admob& admob) { admob.interstitialFailedToOpen(); });
    };
    ad->setEvents(std::move(events));
}

void Fennwick_Admob::interstitialFailedToOpen() {
    if (!primary()) return;
    interstitial_Status = AdsLoadingStatus::NoInventory;
    Fennwick_Logger::Fw_LogSender(Events::Fw_Interstitial_NoInventory_High_Ecpm);
    // The order matters: the mode has to change first, so that the loads run again see the
    // secondary network. If the switch is refused, nothing is run.
    if (switchInterstitialToVeltro() && !Int_Veltro.empty()) Int_Veltro.invoke();
}

void Fennwick_Admob::showInterstitialAD() {
    // Checked before the interval, so a call refused here does not restart the clock.
    if (!isAdmobInitialized || !ServerAds) return;
    // With an interval of 20, a call at 12.5 seconds returns and leaves the clock running, while
    // one at exactly 20 passes. Zero turns the limit off.
    if (AdFrequency > CurrentTime && AdFrequency != 0) {
        engine::log::info("Frequency Ad Return");
        return;
    }
    // The interval starts again here, whether or not an ad is shown below.
    CurrentTime = 0;
    if (primary()) {
        // The clock is already back at zero: a call at 25 seconds with no ad ready still makes the
        // next one wait the full interval.
        if (!checkInterstitialAD()) return;
        // Flagged before the show, so the app-open controller already knows when the ad covers the
        // game.
        markAdShowing();
        Fennwick_Logger::Fw_LogSender(Events::Fw_Interstitial_WillDisplay_High_Ecpm);
        // The field keeps the ad while it is on screen; the close handler destroys it and lets it
        // go.
        Interstitial_High_Ecpm->show();
        return;
    }
    markAdShowing();
    // Reached in secondary mode alone, where the held primary ad is not consulted.
    engine::analytics().adEvent(engine::AdAction::Show, engine::AdType::Interstitial, "Veltro",
                                "Veltro_Interstitial");
    logEvent("FW_veltro_interstitial_loaded");
}

}  // namespace Fennwick_Mediation
