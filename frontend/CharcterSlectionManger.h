#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/CameraRotate.h"
#include "frontend/Specification.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The character screen of the menu: the player browses the characters on the
// stand with their specification bars, name plate and portrait, buys a locked
// one with coins, or tries one for a play through a rewarded ad (reward code 7),
// then goes on to the garage. Every character shown is the stored choice
// ("Crackter"). Character 0 is always available; character N when "Chracter" + N
// is not 0, and its button's lock icon goes only when that key holds exactly 1.
//
// A character index outside the models (from the data or a button) is clamped
// to the nearest character with one error line; a shorter per-character list is
// passed over where it runs out. Every scene reference may be empty.
class CharcterSlectionManger : public engine::Behaviour {
  public:
    static constexpr float kSuccessPanelSeconds = 2.0f;

    // The character screen of the loaded menu scene, set when it is created.
    static inline engine::Ref<CharcterSlectionManger> Caller;

    // Set on the component. Bars with a `filled` component; one record of bar
    // values per character.
    std::vector<engine::Ref<engine::GameObject>> sp_bar;
    std::vector<Specification> SpecificationValue;
    // The character models, one shown at a time.
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    // One button per character: child 0 its selection frame, child 1 its lock icon.
    std::vector<engine::Ref<engine::GameObject>> Chracterbutton;
    engine::Ref<engine::GameObject> noCoinsPanel;
    engine::Ref<engine::GameObject> Sucecfully;
    std::vector<std::int32_t> gameObjectPrices;
    // The price; its parent is the price tag.
    engine::Ref<engine::ui::Text> PriceText;
    engine::Ref<engine::GameObject> Play;
    engine::Ref<engine::GameObject> unlockPlayerButton;
    engine::Ref<engine::GameObject> TestDriveButton;
    // Where the shown character stands.
    engine::Ref<engine::Transform> StartPos;
    // The name plate and the portrait of each character.
    std::vector<std::shared_ptr<const engine::ui::Sprite>> ChrakterName;
    std::vector<std::shared_ptr<const engine::ui::Sprite>> Profileimages;
    engine::Ref<engine::ui::Image> namebar;
    // Every image that shows the current portrait.
    std::vector<engine::Ref<engine::ui::Image>> ProfileImage;
    // The character shown; as set, the one shown first.
    int selectedPlayerValue = 0;
    engine::Ref<CameraRotate> _CameraRotate;

    // Run-time state: the balance read at start (only AddCoins changes it), the
    // model shown, and the character the buy button acts on.
    int coins = 0;
    engine::Ref<engine::GameObject> CurrentPlayer;
    int ActivePlayervalue = 0;

    // Bound to each character button with its index.
    void Onclick(int Value);
    void OnNextPressed();
    void OnBackPressed();
    void ShowPlayerNow(int val);
    void UnlockSelectedDog();
    void UnlockDog(int dogVal);
    // Granted by the rewarded ad of reward code 7: the shown character for the
    // next play, still locked.
    void TestChracter();
    // The go-on button: on to the garage.
    void SelectDogPlay();
    // Hides the purchase-success panel (run 2 s after a purchase).
    void HideNoCoinsPanel();
    // Adds to the screen's own running total, stored under "Coins" (not the balance).
    void AddCoins(int amount);

    // Character 0, or one whose stored state is not 0.
    static bool IsAvailable(int character);
    int CharacterCount() const { return static_cast<int>(gameObjects.size()); }

  protected:
    void onCreate() override;
    void onStart() override;

  private:
    int InRange(int character) const;
    void ShowPriceTag(bool shown);
    void ShowBuyButtons(bool shown);
    void SetLockIcon(int character, bool shown);
    void FillBars(int character);
    void ShowOnStand(int character);
    void ShowFrameAndPortrait(int character);
};
