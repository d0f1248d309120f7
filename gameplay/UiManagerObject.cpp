/*
 * Switches the HUD's panels and keeps what goes with them in step: time scale, control sets,
 * music, stored progress, analytics and interstitials. Gameplay code reaches it through
 * `instance`, for example when the objective list completes or the level timer runs out. Pause and
 * fail stop game time; Resume, and LeaveThrough behind Restart and Home, start it again.
 * HideGamePlay takes the controls and navigation canvas away, and ShowGamePlay restores the set
 * that matches the player's status.
 */
#include "gameplay/UiManagerObject.h"

#include <string>

#include "ads/Fw_AdsCall.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SetObjectActive.h"
#include "platform/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_loader.h"
#include "state/InterstitialPacing.h"
#include "state/PrefsManager.h"

engine::Ref<UiManagerObject> UiManagerObject::instance;
engine::Event<> UiManagerObject::OnPanelAppear;

namespace {

bool IsFreeMode() {
    return PrefsManager::GetGameMode() == PrefsManager::FreeModeValue;
}

Fennwick_Mediation::Fw_AdsCall* Ads() {
    return engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayOneShotSounds(sound->click);
}

void SendProgression(engine::ProgressionStatus status) {
    engine::analytics().progressionEvent(status, PrefsManager::GetGameMode(),
                                         PrefsManager::GetCurrentLevel());
}

// The canvas belongs to the level manager, so it is looked up at each use; without a manager the
// result is empty and SetObjectActive passes over it.
engine::Ref<engine::GameObject> NavigationCanvas() {
    LevelManager* level = LevelManager::instace.get();
    return level ? level->canvashud : nullptr;
}

}  // namespace

void UiManagerObject::onCreate() {
    instance = this;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(sound->BgSound);
    // Pause and fail leave the scale at zero, so a new HUD puts it back to normal speed itself.
    engine::Time::setTimeScale(1.0f);
    invoke("FadeImageOff", 3.0f, [this] { FadeImageOff(); });
    invoke("AdPanelOnFirstTime", 90.0f, [this] { AdPanelOnFirstTime(); });
}

void UiManagerObject::onStart() {
    SendProgression(engine::ProgressionStatus::Start);
    // Free mode reports its start as well, but has no level reward to show.
    if (IsFreeMode()) return;
    LevelManager* level = LevelManager::instace.get();
    if (level && level->CurrentLevelProperties && LevelRewardText) {
        LevelRewardText->setText(std::to_string(level->CurrentLevelProperties->LevelReward));
    }
}

void UiManagerObject::onEnable() {
    Fennwick_Mediation::Fw_AdsCall* ads = Ads();
    if (!ads) return;
    ads->showBanner1();
    ads->showBanner2();
    ads->hideBigBanner();
    // Reached only when the scene has an ads object; without one, neither banners nor the preload
    // are requested here.
    InterstitialPacing::Preload();
}

void UiManagerObject::ShowObjective(const std::string& statment) {
    // Set before the mode is tested, so the text is current even where the panel stays hidden.
    if (ObjectiveText) ObjectiveText->setText(statment);
    if (IsFreeMode()) {
        SetObjectActive(ObjectivePannel, false);
        engine::Time::setTimeScale(1.0f);
        return;
    }
    // List 0 opens the panel and hides the controls until HideObjectivePannel brings them back.
    // List 1 skips the panel and leaves the controls alone; other values change nothing but the
    // text.
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            SetObjectActive(ObjectivePannel, true);
            engine::Time::setTimeScale(1.0f);
            HideGamePlay();
            break;
        case 1:
            SetObjectActive(ObjectivePannel, false);
            break;
        default:
            break;
    }
}

void UiManagerObject::HideObjectivePannel() {
    SetObjectActive(ObjectivePannel, false);
    engine::Time::setTimeScale(1.0f);
    ShowGamePlay();
}

void UiManagerObject::HideGamePlay() {
    SetObjectActive(NavigationCanvas(), false);
    SetObjectActive(panels.CarControle, false);
    SetObjectActive(panels.TpsControle, false);
}

void UiManagerObject::ShowGamePlay() {
    const GameManager* vehicles = GameManager::Instance.get();
    // With no vehicle manager the player counts as walking, so the walking controls appear.
    // BikeDriving matches neither test below and hides both sets.
    const PlayerStatus status = vehicles ? vehicles->TpsStatus : PlayerStatus::ThirdPerson;
    SetObjectActive(panels.CarControle, status == PlayerStatus::CarDriving);
    SetObjectActive(panels.TpsControle, status == PlayerStatus::ThirdPerson);
    SetObjectActive(NavigationCanvas(), true);
}

void UiManagerObject::ShowPause() {
    PlayClick();
    ShowPauseNow();
}

void UiManagerObject::ShowPauseNow() {
    showInterAd();
    SetObjectActive(Pause, true);
    engine::Time::setTimeScale(0.0f);
    HideGamePlay();
    // Clears the car's motion as well as stopping time, so it stands still when play resumes.
    StopVehicleInUse();
}

void UiManagerObject::Resume() {
    engine::Time::setTimeScale(1.0f);
    PlayClick();
    SetObjectActive(Pause, false);
    ShowGamePlay();
    LoadInter();
}

void UiManagerObject::Restart() {
    LeaveThrough("GamePlay");
}

void UiManagerObject::Home() {
    LeaveThrough("MenuScene");
}

// Common exit for Restart and Home. Time is started first because both can be reached with the
// game stopped.
void UiManagerObject::LeaveThrough(const char* scene) {
    engine::Time::setTimeScale(1.0f);
    PlayClick();
    SetObjectActive(Loading, true);
    engine::SceneLoader* loader =
        Loading ? Loading->getComponentInChildren<engine::SceneLoader>(true) : nullptr;
    // The loader is looked for under the Loading object. If there is none, the error names the
    // scene and the current one stays.
    if (loader) {
        loader->loadScene(scene);
    } else {
        engine::log::error(std::string("UiManagerObject: no scene loader under Loading to load ") +
                           scene);
    }
    LoadInter();
    invoke("showInterAd", 5.0f, [this] { showInterAd(); });
}

void UiManagerObject::Next() {
    const int next = PrefsManager::GetCurrentLevel() + 1;
    // Stored before loading, because the scene that comes up reads the current level from the
    // preferences, as the level timer does for its limit.
    PrefsManager::SetCurrentLevel(next);
    SetObjectActive(Loading, true);
    const int active = engine::scenes::active().buildIndex();
    // With TotalLevels at 10, moving on to level 9 reloads the active scene, while level 10 loads
    // the scene one place earlier in the build order.
    engine::scenes::loadAsync(next < TotalLevels ? active : active - 1);
}

void UiManagerObject::ShowComplete() {
    LevelCompleteNow();
    // A pointer to member names the clip, so the caller need not have a sound manager; PlayJingle
    // applies it once it has found one.
    PlayJingle(&SoundManager::LevelComplete);
}

// The jingle plays once on the music channel, in place of the looping level music.
void UiManagerObject::PlayJingle(const engine::AudioClip SoundManager::*clip) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return;
    sound->PlayAudio(sound->*clip);
    if (auto* music = sound->getComponent<engine::AudioSource>()) music->setLoop(false);
}

void UiManagerObject::LevelCompleteNow() {
    SetObjectActive(TimeBar, false);
    SetObjectActive(Complete, true);
    HideGamePlay();
    // Free mode shows the panel but unlocks nothing and sends no completion event.
    if (IsFreeMode()) return;
    const int level = PrefsManager::GetCurrentLevel();
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            // Only finishing the furthest unlocked level, or one beyond it, raises the lock, and
            // by one: at lock 5, level 5 makes it 6, while replaying level 3 leaves it at 5. The
            // second list follows the same rule with its own counter.
            if (level >= PrefsManager::GetLevelLocking()) {
                PrefsManager::SetLevelLocking(PrefsManager::GetLevelLocking() + 1);
            }
            break;
        case 1:
            if (level >= PrefsManager::GetSnowLevelLocking()) {
                PrefsManager::SetSnowLevelLocking(PrefsManager::GetSnowLevelLocking() + 1);
            }
            break;
        default:
            break;
    }
    SendProgression(engine::ProgressionStatus::Complete);
}

// Unlike the completion jingle, the design did not test for the audio manager
// here; a missing manager is passed over in the same way.
void UiManagerObject::ShowFail() {
    PlayJingle(&SoundManager::levelFail);
    ShowLevelFailNow();
}

void UiManagerObject::ShowLevelFailNow() {
    SetObjectActive(TimeBar, false);
    SetObjectActive(Fail, true);
    // Unlike completion, failure stops game time; Restart and Home set it running again.
    engine::Time::setTimeScale(0.0f);
    HideGamePlay();
    SendProgression(engine::ProgressionStatus::Fail);
}

void UiManagerObject::FillFuelbar(float fillAmount) {
    if (fuelBar) fuelBar->setFillAmount(fillAmount);
    // Shows the panel at zero or below but does not hide it on a higher value; FillFuelTank and
    // FullTankWithVideo close it.
    if (fillAmount <= 0.0f) SetObjectActive(OutOfFuel, true);
}

void UiManagerObject::FillFuelTank() {
    // The balance must exceed the price: 1001 coins leaves 1, while exactly 1000 shows the error
    // panel for 4 seconds and takes nothing. OutOfFuel closes in both cases.
    if (PrefsManager::GetCoinsValue() <= 1000) {
        SetObjectActive(error, true);
        invoke("OffError", 4.0f, [this] { OffError(); });
    } else {
        PrefsManager::AddCoins(-1000);
    }
    SetObjectActive(OutOfFuel, false);
}

void UiManagerObject::OffError() {
    SetObjectActive(error, false);
}

void UiManagerObject::FullTankWithVideo() {
    SetObjectActive(OutOfFuel, false);
}

void UiManagerObject::OnRateusPanel() {
    SetObjectActive(panels.RateUsPanel, true);
    StopVehicleInUse();
    HideGamePlay();
}

// Uses CurrentCar whether or not the player is inside. A missing manager, car or rigid body each
// ends in an empty `body`, so one test covers all three.
void UiManagerObject::StopVehicleInUse() {
    const GameManager* vehicles = GameManager::Instance.get();
    engine::GameObject* car = vehicles ? vehicles->CurrentCar.get() : nullptr;
    auto* body = car ? car->getComponent<engine::RigidBody>() : nullptr;
    if (!body) return;
    // Both velocities are cleared; with the linear one alone a spinning car would go on turning.
    body->setVelocity(engine::Vector3::zero());
    body->setAngularVelocity(engine::Vector3::zero());
}

void UiManagerObject::AdPanelOnFirstTime() {
    SetObjectActive(AdPanel, true);
}

void UiManagerObject::AdPanelOff() {
    SetObjectActive(AdPanel, false);
}

void UiManagerObject::OnAnyPannelAppear() {
    engine::log::info("Reset");
    OnPanelAppear.invoke();
}

engine::Async UiManagerObject::showInterAd() {
    SetObjectActive(AdBrakepanel, true);
    // Waits in real time because callers such as ShowPauseNow stop game time, and a wait on game
    // time would then not end. The caller carries on at this point while the break panel stays up
    // for the second.
    co_await engine::waitRealMilliseconds(1000);
    InterstitialPacing::Show();
    SetObjectActive(AdBrakepanel, false);
    SetTimeScale(1.0f);
    // Requests the next interstitial 2 seconds later, so one can be ready for the next showing.
    invoke("LoadInter", 2.0f, [this] { LoadInter(); });
}

// The direct variant: no break panel, no wait and no change to the time scale.
void UiManagerObject::ShowInter() {
    InterstitialPacing::Show();
    invoke("LoadInter", 2.0f, [this] { LoadInter(); });
}

void UiManagerObject::LoadInter() {
    InterstitialPacing::Preload();
}

void UiManagerObject::SetTimeScale(float timescale) {
    engine::Time::setTimeScale(timescale);
}

void UiManagerObject::PressButton() {
    // Runs the handlers attached to the drift button as a tap would, so another control can
    // trigger them.
    if (Driftbutton) Driftbutton->onClick.invoke();
}

void UiManagerObject::FadeImageOff() {
    SetObjectActive(blankimage, false);
}

void UiManagerObject::Mob_On() {
    // Swaps the button for the phone panel; nothing in this class swaps them back.
    SetObjectActive(Mobile, true);
    SetObjectActive(MobileOnBtn, false);
}
