#include "ads/LoadingAds.h"

#include "platform/engine/game_object.h"

namespace Fennwick_Mediation {
namespace {

constexpr float kShowDelay = 0.2f;
constexpr float kEndDelay = 0.1f;
constexpr float kHideDelay = 0.1f;

}  // namespace

void LoadingAds::onEnable() {
    invoke("showAd", kShowDelay, [this] { showAd(); });
}

void LoadingAds::showAd() {
    // Without a facade the break still ends, so the screen never stays up.
    if (handler) handler->showInterstitialAD();
    invoke("endBreak", kEndDelay, [this] { endBreak(); });
}

void LoadingAds::endBreak() {
    if (IsTimeScaled) {
        hide();
    } else {
        invoke("hide", kHideDelay, [this] { hide(); });
    }
    if (Notify) Notify();
}

void LoadingAds::hide() {
    gameObject().setActive(false);
}

}  // namespace Fennwick_Mediation
