/*
 * Connects the menu's buttons to the stored preferences, the sound manager and the garage. Start
 * reads the stored values and applies them through the same setters the buttons use, with isStart
 * keeping those calls silent. The setters store what they apply, so the next start restores it.
 * Showing the menu also sets up the ads and subscribes to the daily-reward event, and hiding it
 * ends the subscription.
 */
#include "frontend/MainMenu.h"

#include <string>

#include "ads/Fw_AdsCall.h"
#include "frontend/PlayerSelection.h"
#include "frontend/StoreLinks.h"
#include "gameplay/SetObjectActive.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/daily_reward.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/rendering/quality.h"
#include "state/InterstitialPacing.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"

namespace {

constexpr int kGarageWaitMilliseconds = 500;
constexpr int kSettingCount = 3;

// Stepping past either end comes round to the other.
int Stepped(int current, int number) {
    // With three settings, 2 + 1 comes round to 0 and 0 - 1 to 2. A larger step is not carried
    // over by its excess: 1 + 5 also gives 0.
    const int next = current + number;
    if (next < 0) return kSettingCount - 1;
    if (next > kSettingCount - 1) return 0;
    return next;
}

// An index outside 0 to 2 would hide all three objects, so the callers check the range first.
void ShowOnly(int index, const engine::Ref<engine::GameObject>& first,
              const engine::Ref<engine::GameObject>& second,
              const engine::Ref<engine::GameObject>& third) {
    SetObjectActive(first, index == 0);
    SetObjectActive(second, index == 1);
    SetObjectActive(third, index == 2);
}

// Null until the garage controller has run its own start, which sets the instance; callers must
// test the result.
PlayerSelection* Garage() {
    PlayerSelection* garage = PlayerSelection::instance.get();
    if (!garage) engine::log::error("MainMenu: the menu scene has no garage controller");
    return garage;
}

}  // namespace

void MainMenu::onCreate() {
    PlaceLastUnlockedVehicle();
}

// Only while the main menu still shows: a player who went on to the garage in
// the first half second would otherwise see the vehicle jump back and lose the
// garage's orbit camera.
engine::Async MainMenu::PlaceLastUnlockedVehicle() {
    // The wait gives the garage time to register its instance, which may not be set when the menu
    // is created. It runs on real time, so a time scale of zero cannot hold it up.
    co_await engine::waitRealMilliseconds(kGarageWaitMilliseconds);
    PlayerSelection* garage = Garage();
    // A garage without a menu canvas counts as still showing the menu, and the vehicle is placed.
    if (!garage || (garage->menuCanvas && !garage->menuCanvas->activeInHierarchy())) co_return;
    garage->SetstartPont();
}

void MainMenu::onEnable() {
    // Without an ads object the menu still works; it just sets no banners and preloads no
    // interstitial.
    if (auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>()) {
        ads->showBanner1();
        ads->showBanner2();
        ads->hideBigBanner();
        InterstitialPacing::Preload();
    }
    // The listener captures this object, so the token is kept for onDisable to remove it. Without
    // that, showing the menu again would add a second listener and a claim would pay twice.
    claimSubscription_ =
        engine::DailyRewardScreen::onClaimPrize.addListener([this](int day) { Claim(day); });
}

void MainMenu::onDisable() {
    engine::DailyRewardScreen::onClaimPrize.removeListener(claimSubscription_);
    claimSubscription_ = 0;
}

void MainMenu::onStart() {
    instance = this;
    PlayMenuMusic();
    const float volume = PrefsManager::GetSound();
    engine::audioListener().setVolume(volume);
    // Moves the slider without raising its change event, since the volume was just read from the
    // store and needs no saving.
    if (volume_value) volume_value->setValueWithoutNotify(volume);
    // Gameplay can leave the time scale at zero, as the level result panel does after its count.
    engine::Time::setTimeScale(1.0f);
    // Must be set before the two setters below. SetControlls clears it, so that call has to come
    // last or the quality setter would click at start.
    isStart = true;
    currentNumberQuality = PrefsManager::GetGameQuality();
    SetGraphicQuality(currentNumberQuality);
    currentNumber = PrefsManager::GetControlls();
    SetControlls(currentNumber);
}

void MainMenu::PlayMenuMusic() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(sound->menuSound);
}

void MainMenu::QualityClick(int number) {
    currentNumberQuality = Stepped(currentNumberQuality, number);
    SetGraphicQuality(currentNumberQuality);
}

// Index 0 is high quality and engine level 0, 2 low and level 2.
void MainMenu::SetGraphicQuality(int value) {
    PrefsManager::SetGameQuality(value);
    if (value >= 0 && value < kSettingCount) {
        ShowOnly(value, HMark, MMark, lMark);
        engine::Quality::setLevel(value);
    }
    // Reads the flag without clearing it, because the control style is still to be restored after
    // this at start.
    if (!isStart) SoundManager::Click();
}

void MainMenu::ControlClick(int number) {
    currentNumber = Stepped(currentNumber, number);
    SetControlls(currentNumber);
}

// Index 0 is the arrow buttons, 1 the steering wheel, 2 tilt.
void MainMenu::SetControlls(int value) {
    // Tested before the flag is cleared below, so the restoring call is silent and later ones
    // click.
    if (!isStart) SoundManager::Click();
    if (value >= 0 && value < kSettingCount) ShowOnly(value, arrow, steering, tild);
    isStart = false;
    PrefsManager::SetControlls(value);
}

// Applies the slider to the listener at once and stores the same value, which the next start reads
// back.
void MainMenu::SettingVolume() {
    if (!volume_value) return;
    const float volume = volume_value->value();
    engine::audioListener().setVolume(volume);
    PrefsManager::SetSound(volume);
}

// Both channels of the audio manager: the source on its tagged object and the
// one on that object's first child. A scene without it mutes nothing.
void MainMenu::SetAudioSourcesEnabled(bool enabled) {
    engine::GameObject* manager = engine::findWithTag(SoundManager::Tag);
    if (!manager) {
        engine::log::error("MainMenu: no object tagged SoundManager to mute or unmute");
        return;
    }
    if (auto* music = manager->getComponent<engine::AudioSource>()) music->setEnabled(enabled);
    if (engine::Transform* first = manager->transform().child(0)) {
        if (auto* effects = first->gameObject().getComponent<engine::AudioSource>()) {
            effects->setEnabled(enabled);
        }
    }
}

// Works on the audio sources and the stored volume; the listener's volume and the slider stay as
// they are.
void MainMenu::MuteEvent() {
    SetAudioSourcesEnabled(false);
    PrefsManager::SetSound(0.0f);
}

void MainMenu::UnMuteEvent() {
    // The sources are enabled again before the click is requested, as a disabled source cannot
    // play.
    SetAudioSourcesEnabled(true);
    SoundManager::Click();
    PrefsManager::SetSound(1.0f);
}

void MainMenu::ShowSettingsPanel() {
    SetObjectActive(settingPannel, true);
    SoundManager::Click();
}

void MainMenu::BackfromSettingPannel() {
    SetObjectActive(settingPannel, false);
    SoundManager::Click();
}

void MainMenu::QuitBtnEvent() {
    SetObjectActive(ExitDialog, true);
    SoundManager::Click();
}

void MainMenu::Yes() {
    engine::application().quit();
}

void MainMenu::No() {
    SetObjectActive(ExitDialog, false);
    SoundManager::Click();
}

void MainMenu::MoreGamesEvent() {
    SoundManager::Click();
    StoreLinks::Open(developerPage, "developer page");
}

void MainMenu::RateUsButtonEvent() {
    SoundManager::Click();
    StoreLinks::OpenAppDetails(storeAddress, "MainMenu");
}

void MainMenu::OpenPrivacyPage() {
    StoreLinks::Open(privacyPage, "privacy page");
}

void MainMenu::AcceptPolicy() {
    PrefsManager::SetPrivacyPolicy(1);
}

void MainMenu::Event_Privacy() {
    PlayMenuMusic();
}

void MainMenu::Event_VisitWebsite() {
    PlayMenuMusic();
}

// The object to hide comes from the caller, so one handler can serve several panels.
void MainMenu::CloseAds(const engine::Ref<engine::GameObject>& objectHide) {
    SetObjectActive(objectHide, false);
    SoundManager::Click();
}

void MainMenu::RewardedToUser() {
    PrefsManager::AddCoins(kRewardedCoins);
}

void MainMenu::ClickSound() {
    SoundManager::Click();
}

void MainMenu::ButtonSound() {
    SoundManager::Click();
}

void MainMenu::PlayOneShot() {
    SoundManager::Click();
}

void MainMenu::ShowModeSelection() {
    SoundManager::Click();
}

// Grants go through the saturating coin helper: a balance near the top of the
// int range stays there instead of wrapping negative.
void MainMenu::Claim(int Day) {
    engine::log::info("Day=" + std::to_string(Day));
    // Day 1 takes entry 0, 1000 coins, and day 6 takes entry 5, 25000. The upper bound keeps the
    // index inside the six entries.
    if (Day >= 1 && Day < kDailyVehicleDay) {
        PrefsManager::AddCoins(kDailyCoins[Day - 1]);
    } else if (Day == kDailyVehicleDay) {
        // Sets the ownership flag alone; the record of the last unlocked vehicle, which decides
        // what the menu puts on the stand, does not change.
        PrefsManager::SetPlayerState(kDailyVehicle, 1);
    }
}

void MainMenu::FreeMode(int /*number*/) {
    PrefsManager::SetGameMode(PrefsManager::DefaultModeValue);
}

void MainMenu::ChallangeMode(int modselect) {
    SoundManager::Click();
    ModeSelected(modselect);
}

// Stores the mode and list before the level canvas opens, because the level buttons read the
// stored list when they start. List 1 goes straight to that canvas through the garage controller;
// other lists only have the choice stored here.
void MainMenu::ModeSelected(int modselect) {
    PrefsManager::SetGameMode(PrefsManager::LevelModeValue);
    PrefsManager::SetLevelMode(modselect);
    if (modselect != 1) return;
    if (PlayerSelection* garage = Garage()) {
        SetObjectActive(garage->menuCanvas, false);
        garage->SelectDogPlay();
    }
}
