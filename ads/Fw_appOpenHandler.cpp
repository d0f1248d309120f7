/*
 * Holds one app open ad and offers it on a return to the game. LoadAppOpenAd drops the held ad and
 * asks the network; the answer passes through onMainThread to loaded(), which stores the ad, sets
 * its expiry and binds its events. Closing the ad, or failing to open it, leads back to
 * LoadAppOpenAd, so each showing prepares the next, while a failed load is only logged.
 */
#include "ads/Fw_appOpenHandler.h"

#include <optional>
#include <string>
#include <utility>

#include "ads/Fw_AdRequests.h"
#include "ads/Fw_MainThread.h"
#include "platform/ad_network/ad_network.h"
#include "platform/engine/log.h"
#include "platform/wall_clock.h"

namespace Fennwick_Mediation {

void Fw_appOpenHandler::onCreate() {
    Instance = engine::Ref<Fw_appOpenHandler>(this);
}

void Fw_appOpenHandler::onDestroy() {
    if (appOpenAd) appOpenAd->destroy();
    // A newer controller may have put itself into Instance since, so the reference is cleared only
    // if it is still this one.
    if (Instance == this) Instance = {};
}

bool Fw_appOpenHandler::expired() const {
    return engine::wallClock().elapsedSeconds() >= _expireTime;
}

bool Fw_appOpenHandler::IsAdAvailable() const {
    return appOpenAd && appOpenAd->canShowAd() && !expired();
}

void Fw_appOpenHandler::LoadAppOpenAd() {
    // The held ad goes before the online check, so a call made offline leaves no ad held.
    if (appOpenAd) {
        appOpenAd->destroy();
        appOpenAd.reset();
    }
    engine::log::info("Loading the app open ad.");
    // Offline, as every other format of the package: the network could only fail it.
    if (!Fw_Online()) return;
    adnet::network().loadAppOpen(
        _adUnitId, {},
        [self = engine::Ref<Fw_appOpenHandler>(this)](std::shared_ptr<adnet::AppOpenAd> ad,
                                                      std::optional<adnet::AdError> error) {
            if (!ad || error) {
                engine::log::error("app open ad failed to load an ad with error : " +
                                   (error ? error->message : std::string()));
                return;
            }
            engine::log::info("App open ad loaded with response : " +
                              ad->responseInfo().description());
            // The 4 hours run from the answer, not from when the main thread hears it.
            const double loadedAt = engine::wallClock().elapsedSeconds();
            // Storing the ad waits for the main thread because loaded() changes members that are
            // used there. The lambda is mutable so that its captured pointer can be moved on
            // instead of copied.
            onMainThread(self, [ad, loadedAt](Fw_appOpenHandler& appOpen) mutable {
                appOpen.loaded(std::move(ad), loadedAt);
            });
        });
}

void Fw_appOpenHandler::loaded(std::shared_ptr<adnet::AppOpenAd> ad, double loadedAt) {
    // Two requests under way: the later answer replaces the earlier ad.
    if (appOpenAd) appOpenAd->destroy();
    appOpenAd = std::move(ad);
    // An answer at 100 s elapsed gives 100 + 14400 = 14500, and expired() is true from exactly
    // 14500 on.
    _expireTime = loadedAt + AdLifetimeSeconds;
    bind(appOpenAd);
}

void Fw_appOpenHandler::bind(const std::shared_ptr<adnet::AppOpenAd>& ad) {
    const engine::Ref<Fw_appOpenHandler> self(this);
    adnet::FullScreenAdEvents events;
    events.paid = [](const adnet::AdValue& value) {
        engine::log::info("App open ad paid " + std::to_string(value.valueMicros) + " " +
                          value.currencyCode + ".");
    };
    events.impressionRecorded = [] { engine::log::info("App open ad recorded an impression."); };
    events.clicked = [] { engine::log::info("App open ad was clicked."); };
    events.fullScreenContentOpened = [] {
        engine::log::info("App open ad full screen content opened.");
    };
    events.fullScreenContentClosed = [self] {
        onMainThread(self, [](Fw_appOpenHandler& appOpen) {
            // This destroys the ad that has just closed, which is still held at this point, before
            // it requests the next one.
            appOpen.LoadAppOpenAd();
            if (appOpen.handler) {
                appOpen.handler->showBanner1();
                appOpen.handler->showBanner2();
            }
            engine::log::info("App open ad full screen content closed.");
        });
    };
    events.fullScreenContentFailed = [self](const adnet::AdError& error) {
        engine::log::error("App open ad failed to open full screen content with error : " +
                           error.message);
        onMainThread(self, [](Fw_appOpenHandler& appOpen) { appOpen.LoadAppOpenAd(); });
    };
    ad->setEvents(std::move(events));
}

void Fw_appOpenHandler::ShowAppOpenAd() {
    // Tests readiness but not age; onApplicationPause has already checked the 4 hours through
    // IsAdAvailable. The banners are hidden only after this test, so a refused call leaves them as
    // they were.
    if (!appOpenAd || !appOpenAd->canShowAd()) {
        engine::log::error("App open ad is not ready yet.");
        return;
    }
    if (handler) {
        handler->hideBanner1();
        handler->hideBanner2();
    }
    engine::log::info("Showing app open ad.");
    appOpenAd->show();
}

void Fw_appOpenHandler::onApplicationPause(bool paused) {
    if (paused) return;
    // Back from a full-screen ad the game showed itself: no greeting this time.
    if (std::exchange(AdShowing, false)) return;
    if (IsAdAvailable()) {
        ShowAppOpenAd();
    } else if (appOpenAd && expired()) {
        // Kept its 4 hours unshown: a fresh one, so that a later return has an ad to show.
        LoadAppOpenAd();
    }
}

}  // namespace Fennwick_Mediation
