#pragma once

#include <string>

#include "gameplay/Panels.h"
#include "platform/audio.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/event.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/SoundManager.h"

// The handler type of OnPanelAppear.
using PanelAppear = engine::Event<>::Handler;

// The gameplay scene's screen: control sets, the objective, pause, complete,
// fail, out-of-fuel and rate-us panels, the scene's ad breaks and interstitial
// pacing, unlocking of the next level, the level progression events, and the
// ways out (menu, restart, next level). Most operations are bound to HUD buttons.
class UiManagerObject : public engine::Behaviour {
  public:
    static engine::Ref<UiManagerObject> instance;
    // Raised by OnAnyPannelAppear; the game itself subscribes nothing.
    static engine::Event<> OnPanelAppear;

    Panels panels;
    engine::Ref<engine::GameObject> ObjectivePannel;
    engine::Ref<engine::GameObject> Pause;
    engine::Ref<engine::GameObject> Fail;
    engine::Ref<engine::GameObject> Complete;
    // The loading screen; its scene loader does Restart and Home.
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> OutOfFuel;
    // The not-enough-coins notice of the fuel panel.
    engine::Ref<engine::GameObject> error;
    // Carries the ad countdown.
    engine::Ref<engine::GameObject> AdPanel;
    // Shown for the second before an interstitial.
    engine::Ref<engine::GameObject> AdBrakepanel;
    // Full-screen covers: at scene start and vehicle switches, and for the character switch.
    engine::Ref<engine::GameObject> blankimage;
    engine::Ref<engine::GameObject> fadeimage;
    engine::Ref<engine::GameObject> TimeBar;
    // The phone panel from which a vehicle is ordered, and the button that opens it.
    engine::Ref<engine::GameObject> Mobile;
    engine::Ref<engine::GameObject> MobileOnBtn;
    engine::Ref<engine::GameObject> CheckPointEffect;
    engine::Ref<engine::GameObject> FinalCheckPointEffect;
    engine::Ref<engine::AudioSource> CheckPointCollectSound;

    engine::Ref<engine::ui::Text> ObjectiveText;
    engine::Ref<engine::ui::Text> LevelRewardText;
    engine::Ref<engine::ui::Image> fuelBar;
    engine::Ref<engine::ui::Button> Driftbutton;
    // Nitrous: the tank gauge, the count of charges left, and the offer of a
    // rewarded ad for more.
    engine::Ref<engine::ui::Image> NosFiller;
    engine::Ref<engine::ui::Text> NosCountText;
    engine::Ref<engine::GameObject> NosButton;
    // Level count of the main list; Next leaves the gameplay scene from here on.
    int TotalLevels = 0;

    void ShowObjective(const std::string& statment);
    void HideObjectivePannel();
    void HideGamePlay();
    void ShowGamePlay();
    void ShowPause();
    void ShowPauseNow();
    void Resume();
    void Restart();
    void Home();
    void Next();
    void ShowComplete();
    void LevelCompleteNow();
    void ShowFail();
    void ShowLevelFailNow();
    void FillFuelbar(float fillAmount);
    void FillFuelTank();
    void OffError();
    void FullTankWithVideo();
    void OnRateusPanel();
    void AdPanelOnFirstTime();
    void AdPanelOff();
    void OnAnyPannelAppear();
    engine::Async showInterAd();
    void ShowInter();
    void LoadInter();
    void SetTimeScale(float timescale);
    void PressButton();
    void FadeImageOff();
    void Mob_On();

  protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;

  private:
    void LeaveThrough(const char* scene);
    // The vehicle the player is at or in stops dead (pause, rate-us panel).
    void StopVehicleInUse();
    void PlayJingle(const engine::AudioClip SoundManager::*clip);
};
