#pragma once

#include <string>

#include "frontend/StoreLinks.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/event.h"
#include "platform/ui/slider.h"

// The menu scene's first screen: restores the stored settings at start (volume,
// graphics quality, control style) without a click, serves the settings panel,
// the quit dialog, the rate-us, more-games and privacy links, pays the daily
// rewards, enters level mode, and puts the banners and the interstitial into
// their menu state. Nearly every operation is bound to a button of the scene.
class MainMenu : public engine::Behaviour {
  public:
    // Coins of the daily rewards of days 1 to 6; day 7 unlocks a vehicle instead.
    static constexpr int kDailyCoins[] = {1000, 2000, 5000, 10000, 15000, 25000};
    static constexpr int kDailyVehicleDay = 7;
    static constexpr int kDailyVehicle = 3;
    static constexpr int kRewardedCoins = 50;

    // Set on the component.
    engine::Ref<engine::GameObject> ExitDialog;
    engine::Ref<engine::GameObject> settingPannel;
    // Range 0 to 1.
    engine::Ref<engine::ui::Slider> volume_value;
    // The menu controller of the loaded menu scene, set before its first frame.
    static inline engine::Ref<MainMenu> instance;
    // Marks of the low, medium and high quality settings.
    engine::Ref<engine::GameObject> lMark;
    engine::Ref<engine::GameObject> MMark;
    engine::Ref<engine::GameObject> HMark;
    // Marks of the arrow-button, tilt and steering-wheel control styles.
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> tild;
    engine::Ref<engine::GameObject> steering;
    // Settings: the store's address (its app-details page is built from it),
    // the studio's page in the store, and the privacy policy.
    std::string storeAddress = StoreLinks::kDefaultStore;
    std::string developerPage = StoreLinks::kDefaultDeveloperPage;
    std::string privacyPage = "https://drivegame.example/privacy";

    // Run-time state: true while start applies the stored settings, which
    // then play no click; the quality and control-style indices shown, 0 to 2.
    bool isStart = false;
    int currentNumberQuality = 0;
    int currentNumber = 0;

    void QualityClick(int number);
    void SetGraphicQuality(int value);
    void ControlClick(int number);
    void SetControlls(int value);
    void SettingVolume();
    void MuteEvent();
    void UnMuteEvent();
    void ShowSettingsPanel();
    void BackfromSettingPannel();
    void QuitBtnEvent();
    void Yes();
    void No();
    void MoreGamesEvent();
    void RateUsButtonEvent();
    // Opens the privacy policy page; the privacy button also restarts the music.
    void OpenPrivacyPage();
    void AcceptPolicy();
    void Event_Privacy();
    void Event_VisitWebsite();
    void CloseAds(const engine::Ref<engine::GameObject>& objectHide);
    void RewardedToUser();
    void ClickSound();
    void ButtonSound();
    void PlayOneShot();
    void ShowModeSelection();
    // The daily reward of a claimed day, 1 to 7; other days grant nothing.
    void Claim(int Day);
    // Stores the mode "Free" (which the gameplay scene does not take for free mode).
    void FreeMode(int number);
    void ChallangeMode(int modselect);
    void ModeSelected(int modselect);

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    engine::Async PlaceLastUnlockedVehicle();
    void PlayMenuMusic();
    void SetAudioSourcesEnabled(bool enabled);

    engine::Event<int>::Token claimSubscription_ = 0;
};
