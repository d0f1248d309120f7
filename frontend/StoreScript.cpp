/*
 * Keeps a stored watch count for each offer and pays coins when the count reaches the offer's
 * target. ShowRewardedAd records the offer and the reward code, and the ad's callback passes the
 * reward on through Data. WatchStatus counts for the offer in CurrentVideoNo, so that field must
 * still name the watched offer when it runs.
 */
#include "frontend/StoreScript.h"

#include <limits>
#include <string>

#include "ads/Fw_AdsCall.h"
#include "frontend/Data.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/preferences.h"
#include "state/PrefsManager.h"

engine::Ref<StoreScript> StoreScript::instance;

namespace {

int Watched(int place) {
    return engine::preferences().getInt(StoreScript::WatchKey(place),
                                        PrefsManager::WatchVideoPrefix.fallback);
}

void SetWatched(int place, int count) {
    engine::preferences().setInt(StoreScript::WatchKey(place), count);
}

}  // namespace

// Places count from 0 but keys from 1: place 0 uses key number 1.
std::string StoreScript::WatchKey(int place) {
    return PrefsManager::WatchVideoPrefix.key(place + 1);
}

void StoreScript::onStart() {
    nextvideoNo = 1;
    instance = this;
    for (std::size_t i = 0; i < numberOfvideo.size(); ++i) {
        // nextvideoNo runs one ahead of i, so this reads place i; after three offers it is left at
        // 4.
        ShowProgress(i, Watched(nextvideoNo - 1));
        ++nextvideoNo;
    }
    for (std::size_t i = 0; i < reward.size() && i < rewardText.size(); ++i) {
        if (rewardText[i]) rewardText[i]->setText(std::to_string(reward[i]));
    }
}

void StoreScript::ShowRewardedAd(int no) {
    CurrentVideoNo = no;
    Data::AdType = Data::kStoreOffer;
    auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
    if (!ads) return;
    ads->showRewardADsBoth([self = engine::Ref<StoreScript>(this)] {
        if (self) self->GiverewaredNow();
    });
}

void StoreScript::GiverewaredNow() {
    Data::RewardedAdWatched();
    engine::log::info("RewardGiven");
}

void StoreScript::WatchStatus() {
    const int n = CurrentVideoNo;
    // The place needs both a target and a reward, since both lists are indexed below.
    if (n < 0 || n >= static_cast<int>(numberOfvideo.size()) ||
        n >= static_cast<int>(reward.size())) {
        engine::log::error("StoreScript: no offer " + std::to_string(n) + " among " +
                           std::to_string(numberOfvideo.size()));
        return;
    }
    const auto place = static_cast<std::size_t>(n);
    const int before = Watched(n);
    // Stays at the largest int, as adding one there would be signed overflow.
    int watched = before < std::numeric_limits<int>::max() ? before + 1 : before;
    SetWatched(n, watched);
    engine::log::info("Watch Status Called");
    // At or past the target: a count stored above a target lowered since pays too.
    if (watched >= numberOfvideo[place]) {
        PrefsManager::AddCoins(reward[place]);
        watched = 0;
        SetWatched(n, watched);
    }
    ShowProgress(place, watched);
}

// The argument is an amount to add, not a new total.
void StoreScript::UpdateCashText(int newCoins) {
    PrefsManager::AddCoins(newCoins);
}

void StoreScript::ShowProgress(std::size_t place, int watched) const {
    // An offer without a label still counts and pays; just its display is skipped.
    if (place >= watchvideoCount.size() || !watchvideoCount[place]) return;
    const int needed = place < numberOfvideo.size() ? numberOfvideo[place] : 0;
    watchvideoCount[place]->setText(std::to_string(watched) + " / " + std::to_string(needed));
}
