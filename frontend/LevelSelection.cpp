/*
 * Leads from the mode choice to a level list or straight into free play. Enabling the object shows
 * the modes and refreshes their locks. ModeSelected stores the mode and list, then ShowListPanel
 * opens the matching panel; LoadGameNow stores free mode, starts the scene load and schedules an
 * ad break. The choices pass through PrefsManager, so they must be stored before the step that
 * reads them.
 */
#include "frontend/LevelSelection.h"

#include <string>

#include "frontend/GamePlayLoad.h"
#include "gameplay/SetObjectActive.h"
#include "platform/engine/log.h"
#include "state/InterstitialPacing.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"

namespace {

const engine::Ref<engine::GameObject>* EntryOf(
    const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

void HideEntry(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index) {
    if (const auto* entry = EntryOf(list, index)) SetObjectActive(*entry, false);
}

void HideLockOverlay(const engine::Ref<engine::GameObject>& listButton) {
    if (!listButton) return;
    // Child 0 of a list button is taken to be its lock overlay; a button without children is left
    // alone.
    if (engine::Transform* overlay = listButton->transform().child(0)) {
        overlay->gameObject().setActive(false);
    }
}

}  // namespace

// The list buttons are opened here too: every way into level selection (the
// garage's Play, a test drive, the main menu's level entry) shows the stored progress.
void LevelSelection::onEnable() {
    SetObjectActive(Modes, true);
    HideEntry(Levels, 0);
    UnlockModes();
}

void LevelSelection::FreeMode() {
    SoundManager::Click();
    LoadGameNow();
}

void LevelSelection::LoadGameNow() {
    SetObjectActive(Modes, false);
    // The mode is stored before the load begins, so it is already in place when the new scene
    // starts.
    PrefsManager::SetGameMode(PrefsManager::FreeModeValue);
    LoadGamePlayUnder(loading, "LevelSelection");
    InterstitialPacing::Preload();
    // The preload above gets the length of this delay, plus the wait in showInterAd, to fetch an
    // ad.
    invoke("showInterAd", kAdBreakDelay, [this] { showInterAd(); });
}

engine::Async LevelSelection::showInterAd() {
    SetObjectActive(AdBrakepanel, true);
    // The panel stays up for this wait, announcing the ad before it appears.
    co_await engine::waitRealMilliseconds(kAdBreakMilliseconds);
    InterstitialPacing::Show();
    SetObjectActive(AdBrakepanel, false);
}

void LevelSelection::ChallangeMode(int modselect) {
    SoundManager::Click();
    ModeSelected(modselect);
}

void LevelSelection::ModeSelected(int modselect) {
    SoundManager::Click();
    SetObjectActive(Modes, false);
    PrefsManager::SetGameMode(PrefsManager::LevelModeValue);
    // ShowListPanel reads this value back from the store, so it has to be written first.
    PrefsManager::SetLevelMode(modselect);
    // Closes the first two panels so that an earlier choice does not stay open beside the new one;
    // a missing entry is skipped.
    HideEntry(Levels, 0);
    HideEntry(Levels, 1);
    ShowListPanel();
}

void LevelSelection::ShowListPanel() {
    if (Levels.empty()) {
        engine::log::error("LevelSelection: no level-list panels to show");
        return;
    }
    const int stored = PrefsManager::GetLevelMode();
    const int last = static_cast<int>(Levels.size()) - 1;
    int list = stored;
    // An index out of range shows the nearest panel: with two panels, a stored 5 opens panel 1 and
    // -1 opens panel 0. The stored value itself is left as it is.
    if (stored < 0 || stored > last) {
        list = stored < 0 ? 0 : last;
        engine::log::error("LevelSelection: stored level list " + std::to_string(stored) +
                           " is outside 0 to " + std::to_string(last) + "; showing list " +
                           std::to_string(list));
    }
    SetObjectActive(Levels[static_cast<std::size_t>(list)], true);
}

void LevelSelection::UnlockModes() {
    const int open = PrefsManager::GetLevelLocking();
    // The comparison is strict, so progress equal to the threshold leaves the overlay up. Overlays
    // are just hidden here, not put back if the progress falls.
    if (open > kDesertOpensAbove) HideLockOverlay(Desertmode);
    if (open > kSnowOpensAbove) HideLockOverlay(snowmode);
}
