/*
 * Drives the overlay from the bar's value: the frame update raises it, starts the ad break when it
 * crosses the mark and closes the overlay once it is full. The two flags cleared at each showing
 * keep both steps from running again, while the scene noted at showing decides at the close
 * whether the canvas is destroyed or kept.
 */
#include "frontend/LoadingScreen.h"

#include "ads/Fw_AdsCall.h"
#include "gameplay/SetObjectActive.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "state/InterstitialPacing.h"

namespace {

Fennwick_Mediation::Fw_AdsCall* Ads() {
    return engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
}

engine::GameObject& RootOf(engine::GameObject& object) {
    engine::Transform* at = &object.transform();
    while (at->parent()) at = at->parent();
    return at->gameObject();
}

}  // namespace

void LoadingScreen::onEnable() {
    if (loadingSlider) loadingSlider->setValue(0.0f);
    if (auto* ads = Ads()) {
        ads->showBigBannerAD(Fennwick_Mediation::BannerAnchor::BottomLeft);
        ads->hideBanner1();
        InterstitialPacing::Preload();
    }
    oneTime = false;
    Single = false;
    shownIn_ = &engine::scenes::active();
    engine::keepAcrossSceneLoads(gameObject());
}

void LoadingScreen::onUpdate() {
    // A missing slider counts as a full bar, so the overlay closes on its first update instead of
    // staying up.
    const float filled = loadingSlider ? loadingSlider->value() : 1.0f;
    if (filled < 1.0f) {
        loadingSlider->setValue(filled + engine::Time::deltaTime() * kFillRate);
        if (loadingSlider->value() >= kAdBreakAt && !oneTime) AdBreak();
    } else if (!Single) {
        Single = true;
        Close();
    }
}

engine::Async LoadingScreen::AdBreak() {
    // Set before the wait: the bar stays above the mark in the next frames, and each would
    // otherwise start another break.
    oneTime = true;
    SetObjectActive(AdBreakPanel, true);
    // At normal time scale the bar needs (1 - 0.7) / 0.23, about 1.3 s, to fill from here, so this
    // one-second wait ends before the close.
    co_await engine::waitRealMilliseconds(kAdBreakMilliseconds);
    // Looked up afresh because the scene may have been replaced during the wait.
    if (auto* ads = Ads()) {
        ads->hideBigBanner();
        ads->showBanner1();
    }
    InterstitialPacing::Show();
    SetObjectActive(AdBreakPanel, false);
}

void LoadingScreen::Close() {
    gameObject().setActive(false);
    if (&engine::scenes::active() != shownIn_) {
        engine::destroy(RootOf(gameObject()));
    }
}

void LoadingScreen::onDisable() {
    if (auto* ads = Ads()) ads->hideBigBanner();
}
