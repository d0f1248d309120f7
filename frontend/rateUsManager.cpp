/*
 * Shows and hides a prompt that changes the global time scale and volume while it is up. The
 * stored status is read afresh at start and at each request, and showing_ marks that saved values
 * are waiting to be restored.
 */
#include "frontend/rateUsManager.h"

#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/preferences.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"

bool rateUsManager::Suppressed() {
    const auto& key = PrefsManager::RateUsStatus;
    return engine::preferences().getInt(key.key, key.fallback) != 0;
}

void rateUsManager::onStart() {
    if (Suppressed()) return;
    if (instance && instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    instance = this;
    engine::keepAcrossSceneLoads(gameObject());
}

// A second call while the prompt shows keeps what the first one found.
void rateUsManager::activeRateUs() {
    if (Suppressed()) return;
    // Saving again while showing would record 0.3 and silence as the values to give back, so the
    // game would stay slow and mute after closing.
    if (!showing_) {
        timeScaleBefore_ = engine::Time::timeScale();
        volumeBefore_ = engine::audioListener().volume();
        showing_ = true;
    }
    if (rateUsObject) rateUsObject->setActive(true);
    engine::Time::setTimeScale(kPromptTimeScale);
    engine::audioListener().setVolume(0.0f);
}

void rateUsManager::RateNow() {
    SoundManager::Click();
    StoreLinks::OpenAppDetails(storeAddress, "rateUsManager");
    Hide();
}

void rateUsManager::CloseRateUs() {
    SoundManager::Click();
    Hide();
}

void rateUsManager::Hide() {
    if (rateUsObject) rateUsObject->setActive(false);
    // Without a prompt up, the saved fields hold defaults or old values that must not be applied.
    if (!showing_) return;
    showing_ = false;
    engine::Time::setTimeScale(timeScaleBefore_);
    engine::audioListener().setVolume(volumeBefore_);
}
