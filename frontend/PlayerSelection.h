#pragma once

#include <string>
#include <vector>

#include "frontend/CameraRotate.h"
#include "frontend/Specification.h"
#include "platform/animator.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/rendering/camera.h"
#include "platform/timeline.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The vehicle garage, and the hub that switches the menu scene's canvases: main
// menu, garage, level selection, loading. The player browses the vehicles on the
// stand with their price and specification bars, buys a locked one with coins
// (a cut-scene plays), test-drives one for a play through a rewarded ad, and goes
// on to level selection; a level button starts the gameplay scene from here.
// Every vehicle shown is the stored choice ("SELECTEDPlayer"). Vehicle 0 is
// always unlocked; vehicle N when "player" + N is not 0.
//
// The per-vehicle arrays hold one entry a vehicle (the menu data checks it); a
// stored vehicle index outside them is clamped to the nearest vehicle with an
// error line, the stored value left as it is. Every scene reference may be empty:
// the step that needs it is passed over.
class PlayerSelection : public engine::Behaviour {
  public:
    // A purchase cut-scene hides this long before its timeline ends.
    static constexpr float kCutSceneEarlyEnd = 0.9f;
    static constexpr float kSuccessPanelSeconds = 3.0f;
    static constexpr float kAdBreakDelay = 5.0f;
    static constexpr int kAdBreakMilliseconds = 1000;
    static constexpr float kInterstitialReload = 2.0f;

    // Set on the component.
    std::vector<Specification> SpecificationValue;
    // The specification bars, each with a `filled` component.
    std::vector<engine::Ref<engine::GameObject>> sp_bar;
    std::vector<int> Prices;
    // The vehicle models on the stand, one a vehicle.
    std::vector<engine::Ref<engine::GameObject>> selectedDogArray;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> menuCanvas;
    engine::Ref<engine::GameObject> CarSlection;
    engine::Ref<engine::GameObject> levelSelectionCanvas;
    engine::Ref<engine::GameObject> lockSprite;
    // The loading object; a scene loader sits among its children.
    engine::Ref<engine::GameObject> LOADING;
    engine::Ref<engine::GameObject> Play;
    engine::Ref<engine::GameObject> notCash;
    engine::Ref<engine::GameObject> successPannel;
    engine::Ref<engine::GameObject> unlockPlayerButton;
    engine::Ref<engine::GameObject> TestDriveButton;
    engine::Ref<engine::GameObject> MainNextBack;
    engine::Ref<engine::GameObject> Garage;
    // The price; its parent is the price tag, shown only for a locked vehicle.
    engine::Ref<engine::ui::Text> PriceText;
    // The stand the shown vehicle is placed on.
    engine::Ref<engine::Transform> CarPos;
    engine::Ref<CameraRotate> _CameraRotate;
    engine::Ref<engine::GameObject> Timeline;
    engine::Ref<engine::TimelinePlayer> Director;
    engine::Ref<engine::GameObject> CutSceanCamera;
    // The garage's interface, faded out during the cut-scene.
    engine::Ref<engine::ui::CanvasGroup> GrageUi;
    // The garage camera object, with CameraRotate and an animator.
    engine::Ref<engine::GameObject> MainCamera;
    // One icon a vehicle; only the browsed vehicle's is shown.
    std::vector<engine::Ref<engine::ui::Image>> CarSprites;
    // A short overlay shown when the screens change.
    engine::Ref<engine::GameObject> fakeLoading;
    // Shown for the second before an interstitial.
    engine::Ref<engine::GameObject> AdBrakepanel;

    // The garage controller of the loaded menu scene, set before its first frame.
    static inline engine::Ref<PlayerSelection> instance;

    // Run-time state: the vehicle browsed, the one the buy button acts on, the
    // model on the stand, and whether a purchase cut-scene has ended.
    int selectedPlayerValue = 0;
    int ActivePlayervalue = 1;
    engine::Ref<engine::GameObject> CurrentPlayer;
    bool isReadyForPurchase = false;

    void OnNextPressed();
    void OnBackPressed();
    void ShowPlayerNow(int val);
    void CarChangeEffect();
    void RedirectToCarSelection();
    void BackToMainCanvas();
    void SetstartPont();
    void Ps_PlayEvent();
    void GoToLevelSelect();
    void SelectDogPlay();
    // Granted by a rewarded ad (reward code 5): the shown vehicle for the next play.
    void TestDrive();
    void UnlockSelectedDog();
    void UnlockDog(int dogVal);
    void OffNoCash();
    void Offsuccess();
    void Success_purchase();
    void HideTimeline();
    void PlayCutScne();
    void StopCutScene();
    void BackFromLevelScreen();
    // A level button: starts the gameplay scene, then stores the level number.
    void SetLevelValue(int lValue);
    void LoadGamePlay();
    void LoadInter();
    engine::Async showInterAd();
    void ForTutorialPlay();
    void OffCamScript();
    void OnCamScript();
    void OffAnimator();
    void OnAnimator();

    // Vehicle 0, or one whose stored state is not 0.
    static bool IsUnlocked(int vehicle);
    int VehicleCount() const { return static_cast<int>(selectedDogArray.size()); }

  protected:
    void onStart() override;

  private:
    int LastUnlocked() const;
    int InRange(int vehicle, const char* what) const;
    void ShowLockState(bool locked);
    void UpdateIcons();
    void PlaceOnStand();
    void StartCutScene(const char* endCall, void (PlayerSelection::*end)());
    void SetCameraScript(bool enabled);
    void SetCameraAnimator(bool enabled);
    void ShowPriceTag(bool shown);
    void SetMainCameraShown(bool shown);
};
