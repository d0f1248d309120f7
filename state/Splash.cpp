/*
 * Runs two independent timers from onStart: a short one that requests an interstitial and opens
 * the menu, and a longer one for the app-open ad. The ad objects are looked up when they are
 * needed, so either may be absent without holding up the menu.
 */
#include "state/Splash.h"

#include "ads/Fw_AdsCall.h"
#include "ads/Fw_appOpenHandler.h"
#include "platform/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/screen.h"
#include "state/PrefsManager.h"

namespace {

constexpr float kMenuDelay = 0.4f;
constexpr float kAppOpenDelay = 6.0f;
// "LoadInt" after the boot preload: an interstitial waits, so nobody loads another.
constexpr int kInterstitialPreloaded = 5;

}  // namespace

void Splash::onCreate() {
    engine::analytics().initialize();
}

void Splash::onStart() {
    startRoutine(changeScene());
    // On the controller that outlives the splash, else (no controller yet) here.
    auto* appOpen = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_appOpenHandler>();
    engine::Behaviour& host = appOpen ? static_cast<engine::Behaviour&>(*appOpen) : *this;
    // The callback captures nothing and looks the controller up again, so it does not depend on
    // this splash still existing.
    host.invoke("loadappOpenAd", kAppOpenDelay, [] { loadappOpenAd(); });
    engine::Screen& screen = engine::screen();
    screen.setSleepTimeout(static_cast<int>(screen.refreshRate()));
}

engine::Routine Splash::changeScene() {
    co_await engine::waitSeconds(kMenuDelay);
    if (auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>()) {
        engine::log::info("Find Ads Called Done loading");
        ads->loadInterstitialAD();
        // Stored when the load is requested, not when it completes. InterstitialPacing::Preload
        // then declines until Show stores 1. Without a facade the flag keeps its earlier value.
        PrefsManager::SetInterInt(kInterstitialPreloaded);
    }
    if (sceneLoader) {
        sceneLoader->loadScene(MenuScene);
    } else {
        engine::log::error("Splash has no scene loader: the menu cannot be loaded");
    }
}

void Splash::loadappOpenAd() {
    if (auto* appOpen = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_appOpenHandler>()) {
        appOpen->LoadAppOpenAd();
    }
}
