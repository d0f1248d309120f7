/*
 * Couples showing and preloading interstitials to one stored flag, which Show resets and Preload
 * merely reads.
 */
#include "state/InterstitialPacing.h"

#include "ads/Fw_AdsCall.h"
#include "platform/engine/objects.h"
#include "state/PrefsManager.h"

namespace {

Fennwick_Mediation::Fw_AdsCall* Facade() {
    return engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
}

}  // namespace

bool InterstitialPacing::Show() {
    Fennwick_Mediation::Fw_AdsCall* ads = Facade();
    if (!ads) return false;
    ads->showInterstitialAD();
    // Stored as soon as the show is requested, whatever comes of it, so the next Preload may ask
    // for a load.
    PrefsManager::SetInterInt(1);
    return true;
}

bool InterstitialPacing::Preload() {
    Fennwick_Mediation::Fw_AdsCall* ads = Facade();
    if (!ads || PrefsManager::GetInterInt() == 5) return false;
    ads->loadInterstitialAD();
    return true;
}
