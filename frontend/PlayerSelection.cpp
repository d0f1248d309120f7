/*
 * Runs the garage, its purchases and the way from there to a level. Handlers pick a vehicle index
 * and pass it to ShowPlayerNow, which updates the model, price, lock state, bars, arrows and
 * stored selection together. ActivePlayervalue and selectedPlayerValue hold the same index after a
 * showing: purchases use the first, while stepping, icons and the test drive use the second.
 * Screens change by showing and hiding canvases, and timed steps such as the end of a cutscene run
 * as delayed calls.
 */
#include "frontend/PlayerSelection.h"

#include <string>

#include "frontend/GamePlayLoad.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/filled.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "state/InterstitialPacing.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object) {
    SetObjectActive(object, true);
}

void Hide(const engine::Ref<engine::GameObject>& object) {
    SetObjectActive(object, false);
}

}  // namespace

void PlayerSelection::onStart() {
    instance = this;
    engine::Time::setTimeScale(1.0f);
}

// Vehicle 0 counts as owned without any stored state, so a player who has bought nothing still has
// one to drive.
bool PlayerSelection::IsUnlocked(int vehicle) {
    return vehicle == 0 || PrefsManager::GetPlayerState(vehicle) != 0;
}

// Clamps an index to the list and logs the correction: with five vehicles, -2 becomes 0 and 9
// becomes 4. The list must not be empty, as the last index would then be -1; callers check the
// count first.
int PlayerSelection::InRange(int vehicle, const char* what) const {
    const int last = VehicleCount() - 1;
    if (vehicle >= 0 && vehicle <= last) return vehicle;
    const int shown = vehicle < 0 ? 0 : last;
    engine::log::error("PlayerSelection: stored " + std::string(what) + " " +
                       std::to_string(vehicle) + " is outside 0 to " + std::to_string(last) +
                       "; showing vehicle " + std::to_string(shown));
    return shown;
}

int PlayerSelection::LastUnlocked() const {
    return InRange(PrefsManager::GetLastJeepUnlock(), "last unlocked vehicle");
}

void PlayerSelection::ShowPriceTag(bool shown) {
    if (!PriceText) return;
    // The price text sits inside its tag, so the parent is switched to take the background along
    // with the text.
    if (engine::Transform* tag = PriceText->transform().parent()) {
        tag->gameObject().setActive(shown);
    }
}

// The lock sprite, price, unlock and test-drive buttons go together and are the opposite of the
// play button.
void PlayerSelection::ShowLockState(bool locked) {
    ShowPriceTag(locked);
    SetObjectActive(lockSprite, locked);
    SetObjectActive(Play, !locked);
    SetObjectActive(unlockPlayerButton, locked);
    SetObjectActive(TestDriveButton, locked);
}

void PlayerSelection::ShowPlayerNow(int val) {
    if (VehicleCount() == 0) {
        engine::log::error("PlayerSelection: no vehicles to show");
        return;
    }
    val = InRange(val, "vehicle");
    const auto index = static_cast<std::size_t>(val);
    ActivePlayervalue = val;
    // The price list may be shorter than the vehicle list; the text then keeps its former content.
    if (PriceText && index < Prices.size()) PriceText->setText(std::to_string(Prices[index]));
    ShowLockState(!IsUnlocked(val));
    // Hides every model first, so only the new one is visible whichever was shown before.
    for (const auto& model : selectedDogArray) Hide(model);
    // Stored at every showing, locked or not; BackFromLevelScreen reads it to return to the same
    // vehicle.
    PrefsManager::SetSelectedPlayerValue(val);
    CurrentPlayer = selectedDogArray[index];
    Show(CurrentPlayer);
    if (index < SpecificationValue.size()) {
        const std::vector<std::int32_t>& values = SpecificationValue[index].Values;
        // Stops at the shorter of the two lists, and bars without an object or a fill component
        // are skipped.
        for (std::size_t bar = 0; bar < sp_bar.size() && bar < values.size(); ++bar) {
            filled* fill = sp_bar[bar] ? sp_bar[bar]->getComponent<filled>() : nullptr;
            if (fill) fill->SetEndpoint(values[bar]);
        }
    }
    const bool last = ActivePlayervalue == VehicleCount() - 1;
    // With four vehicles, index 0 hides the back button and index 3 hides the next button.
    SetObjectActive(nextBtn, !last);
    SetObjectActive(backBtn, last || ActivePlayervalue != 0);
    selectedPlayerValue = ActivePlayervalue;
    // Needs CurrentPlayer, set above, and comes before the camera call so that the vehicle is
    // already on the stand.
    PlaceOnStand();
    if (_CameraRotate) _CameraRotate->SetCarMianPos();
}

void PlayerSelection::UpdateIcons() {
    for (std::size_t i = 0; i < CarSprites.size(); ++i) {
        if (CarSprites[i]) {
            CarSprites[i]->gameObject().setActive(static_cast<int>(i) == selectedPlayerValue);
        }
    }
}

void PlayerSelection::PlaceOnStand() {
    if (!CurrentPlayer || !CarPos) return;
    CurrentPlayer->transform().setPosition(CarPos->position());
    CurrentPlayer->transform().setRotation(CarPos->rotation());
}

void PlayerSelection::OnNextPressed() {
    SoundManager::Click();
    CarChangeEffect();
    // The click and camera effect above also happen at the last vehicle; only the step is left
    // out.
    if (selectedPlayerValue >= VehicleCount() - 1) return;
    ShowPlayerNow(++selectedPlayerValue);
    UpdateIcons();
    ActivePlayervalue = selectedPlayerValue;
}

void PlayerSelection::OnBackPressed() {
    SoundManager::Click();
    CarChangeEffect();
    if (selectedPlayerValue <= 0) return;
    ShowPlayerNow(--selectedPlayerValue);
    UpdateIcons();
    ActivePlayervalue = selectedPlayerValue;
}

void PlayerSelection::CarChangeEffect() {
    if (_CameraRotate) _CameraRotate->ChangeCameraViewForCar();
}

void PlayerSelection::SetstartPont() {
    // Checked before LastUnlocked, which cannot give a valid index for an empty list.
    if (VehicleCount() == 0) return;
    const int vehicle = LastUnlocked();
    ShowPlayerNow(vehicle);
    selectedPlayerValue = vehicle;
    UpdateIcons();
    PlaceOnStand();
    if (_CameraRotate) _CameraRotate->SetCarMianPos();
    // The orbit script is off behind the main menu; RedirectToCarSelection turns it on again for
    // the garage.
    OffCamScript();
}

void PlayerSelection::RedirectToCarSelection() {
    SoundManager::Click();
    Show(fakeLoading);
    Hide(menuCanvas);
    Show(Garage);
    Show(CarSlection);
    // The garage canvases are open by now, so without vehicles the screen still changes but shows
    // no model.
    if (VehicleCount() == 0) return;
    const int vehicle = LastUnlocked();
    ShowPlayerNow(vehicle);
    Show(MainNextBack);
    selectedPlayerValue = vehicle;
    UpdateIcons();
    PlaceOnStand();
    OnCamScript();
    if (_CameraRotate) _CameraRotate->SetCarMianPos();
}

void PlayerSelection::BackToMainCanvas() {
    SoundManager::Click();
    Hide(CarSlection);
    Show(menuCanvas);
    // Goes back to the last unlocked vehicle, which also replaces the stored selection with it, so
    // a locked vehicle that was only looked at does not stay selected.
    SetstartPont();
}

void PlayerSelection::Ps_PlayEvent() {
    SoundManager::Click();
    GoToLevelSelect();
}

void PlayerSelection::GoToLevelSelect() {
    // The models are hidden separately from the garage canvas; BackFromLevelScreen brings one back
    // through ShowPlayerNow.
    for (const auto& model : selectedDogArray) Hide(model);
    SelectDogPlay();
}

void PlayerSelection::SelectDogPlay() {
    SoundManager::Click();
    Show(fakeLoading);
    Hide(Garage);
    Show(levelSelectionCanvas);
}

// Dresses the locked vehicle as playable without touching its ownership or the coins. The next
// ShowPlayerNow reads the stored state and shows the lock again.
void PlayerSelection::TestDrive() {
    SetObjectActive(lockSprite, false);
    ShowPriceTag(false);
    Show(Play);
    Hide(unlockPlayerButton);
    Hide(TestDriveButton);
    PrefsManager::SetSelectedPlayerValue(selectedPlayerValue);
    SelectDogPlay();
}

// Charges the listed price of the vehicle on show; a vehicle without a price entry cannot be
// bought.
void PlayerSelection::UnlockSelectedDog() {
    if (ActivePlayervalue < 0 || ActivePlayervalue >= static_cast<int>(Prices.size())) {
        engine::log::error("PlayerSelection: no price for vehicle " +
                           std::to_string(ActivePlayervalue));
        return;
    }
    UnlockDog(Prices[static_cast<std::size_t>(ActivePlayervalue)]);
}

void PlayerSelection::UnlockDog(int dogVal) {
    SoundManager::Click();
    // Subtracting a negative price would add coins to the balance.
    if (dogVal < 0) {
        engine::log::error("PlayerSelection: refusing the negative price " +
                           std::to_string(dogVal));
        return;
    }
    // A balance equal to the price is enough: 500 coins buy a vehicle at 500 and leave 0.
    if (PrefsManager::GetCoinsValue() < dogVal) {
        Show(notCash);
        return;
    }
    PrefsManager::SetPlayerState(ActivePlayervalue, 1);
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() - dogVal);
    // Only starts the cutscene and returns; the lines below run while it plays, and HideTimeline
    // finishes the purchase display later.
    Success_purchase();
    // Makes this the vehicle that the main menu and the garage open with.
    PrefsManager::SetLastJeepUnlock(ActivePlayervalue);
    Show(Play);
    Hide(unlockPlayerButton);
    Hide(lockSprite);
    Hide(TestDriveButton);
}

void PlayerSelection::SetMainCameraShown(bool shown) {
    SetObjectActive(CutSceanCamera, !shown);
    SetObjectActive(MainCamera, shown);
    // The interface is made transparent, not deactivated, so its objects stay active during the
    // cutscene.
    if (GrageUi) GrageUi->setAlpha(shown ? 1.0f : 0.0f);
}

// Shared by the purchase and the plain cutscene, which differ in the member function called at the
// end. That call is timed from the director's duration less kCutSceneEarlyEnd, so it comes shortly
// before the timeline runs out.
void PlayerSelection::StartCutScene(const char* endCall, void (PlayerSelection::*end)()) {
    engine::Time::setTimeScale(1.0f);
    SetMainCameraShown(false);
    Show(Timeline);
    double length = 0.0;
    if (Director) {
        Director->play();
        length = Director->duration();
    }
    invoke(endCall, static_cast<float>(length) - kCutSceneEarlyEnd,
           [this, end] { (this->*end)(); });
}

void PlayerSelection::Success_purchase() {
    StartCutScene("HideTimeline", &PlayerSelection::HideTimeline);
}

// Switches the cameras back and repeats the unlocked look, then leaves the success panel up for
// its own delay.
void PlayerSelection::HideTimeline() {
    SetMainCameraShown(true);
    Hide(Timeline);
    isReadyForPurchase = true;
    Show(successPannel);
    Hide(lockSprite);
    Hide(unlockPlayerButton);
    Show(Play);
    invoke("Offsuccess", kSuccessPanelSeconds, [this] { Offsuccess(); });
    ShowPriceTag(false);
}

void PlayerSelection::Offsuccess() {
    Hide(successPannel);
}

void PlayerSelection::PlayCutScne() {
    engine::Time::setTimeScale(1.0f);
    LoadInter();
    InterstitialPacing::Show();
    StartCutScene("StopCutScene", &PlayerSelection::StopCutScene);
    // A shown interstitial is used up, so another is requested after a pause.
    invoke("LoadInter", kInterstitialReload, [this] { LoadInter(); });
}

void PlayerSelection::StopCutScene() {
    SetMainCameraShown(true);
    Hide(Timeline);
}

void PlayerSelection::OffNoCash() {
    Hide(notCash);
}

void PlayerSelection::BackFromLevelScreen() {
    SoundManager::Click();
    Hide(levelSelectionCanvas);
    Show(Garage);
    Show(CarSlection);
    if (VehicleCount() == 0) return;
    // Uses the stored selection, not the last unlocked vehicle, so the player finds the one they
    // left with.
    const int vehicle = InRange(PrefsManager::GetSelectedPlayerValue(), "chosen vehicle");
    ShowPlayerNow(vehicle);
    Show(MainNextBack);
    selectedPlayerValue = vehicle;
}

void PlayerSelection::SetLevelValue(int lValue) {
    // The scene is replaced in the next frame, so the level stored below is in place before
    // gameplay reads it.
    LoadGamePlay();
    SoundManager::Click();
    PrefsManager::SetCurrentLevel(lValue);
}

void PlayerSelection::LoadGamePlay() {
    LoadGamePlayUnder(LOADING, "PlayerSelection");
    LoadInter();
    invoke("showInterAd", kAdBreakDelay, [this] { showInterAd(); });
}

void PlayerSelection::LoadInter() {
    InterstitialPacing::Preload();
}

engine::Async PlayerSelection::showInterAd() {
    Show(AdBrakepanel);
    // Waits in real time, so the break lasts the same at any time scale.
    co_await engine::waitRealMilliseconds(kAdBreakMilliseconds);
    InterstitialPacing::Show();
    Hide(AdBrakepanel);
    invoke("LoadInter", kInterstitialReload, [this] { LoadInter(); });
}

void PlayerSelection::ForTutorialPlay() {
    Show(levelSelectionCanvas);
    Hide(menuCanvas);
    Show(LOADING);
    // Sets level mode, list 0 and level 1, whatever the player had chosen before.
    PrefsManager::SetGameMode(PrefsManager::LevelModeValue);
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetLevelMode(0);
}

// Switches only the orbit component; the camera itself goes on rendering from where it stands.
void PlayerSelection::SetCameraScript(bool enabled) {
    if (!MainCamera) return;
    if (auto* orbit = MainCamera->getComponent<CameraRotate>()) orbit->setEnabled(enabled);
}

// Controls the camera's animator separately from its orbit script, so either can be on without the
// other.
void PlayerSelection::SetCameraAnimator(bool enabled) {
    if (!MainCamera) return;
    if (auto* animator = MainCamera->getComponent<engine::Animator>())
        animator->setEnabled(enabled);
}

void PlayerSelection::OffCamScript() {
    SetCameraScript(false);
}

void PlayerSelection::OnCamScript() {
    SetCameraScript(true);
}

void PlayerSelection::OffAnimator() {
    SetCameraAnimator(false);
}

void PlayerSelection::OnAnimator() {
    SetCameraAnimator(true);
}
