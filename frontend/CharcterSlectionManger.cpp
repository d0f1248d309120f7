/*
 * Drives a character shop screen from a single index. The character buttons, next, back and the
 * screen's start lead to ShowPlayerNow, which clamps the index, sets the price, lock icons and
 * buttons, then updates the bars, the model on the stand, the frame and the portrait. A purchase
 * acts on ActivePlayervalue, which ShowPlayerNow sets to the character on screen. Ownership,
 * balance and choice are kept in PrefsManager, and the purchase check reads the balance there, not
 * from coins.
 */
#include "frontend/CharcterSlectionManger.h"

#include <algorithm>
#include <limits>
#include <string>

#include "frontend/PlayerSelection.h"
#include "gameplay/SetObjectActive.h"
#include "gameplay/filled.h"
#include "platform/engine/log.h"
#include "platform/preferences.h"
#include "state/PrefsManager.h"
#include "state/SoundManager.h"

namespace {

// A list that may be shorter than the models: the entry of `index`, or null.
template <class T>
const T* EntryOf(const std::vector<T>& list, int index) {
    // The negative test comes first because the cast below would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void SetChildShown(const engine::Ref<engine::GameObject>& object, int child, bool shown) {
    if (!object) return;
    // A button without that child is passed over, so a button may lack a lock icon or a frame.
    if (engine::Transform* at = object->transform().child(child)) {
        at->gameObject().setActive(shown);
    }
}

}  // namespace

void CharcterSlectionManger::onCreate() {
    // The reward dispatcher reaches this screen through Caller when a character trial has been
    // earned.
    Caller = this;
}

void CharcterSlectionManger::onStart() {
    coins = PrefsManager::GetCoinsValue();
    Onclick(selectedPlayerValue);
}

bool CharcterSlectionManger::IsAvailable(int character) {
    // The first test settles character 0 without reading its stored state.
    return character == 0 || PrefsManager::GetCracterState(character) != 0;
}

// Needs at least one model, which ShowPlayerNow checks first: with none, last is -1 and no valid
// index exists. With five models, 7 gives 4 and -2 gives 0.
int CharcterSlectionManger::InRange(int character) const {
    const int last = CharacterCount() - 1;
    if (character >= 0 && character <= last) return character;
    const int shown = character < 0 ? 0 : last;
    engine::log::error("CharcterSlectionManger: character " + std::to_string(character) +
                       " is outside 0 to " + std::to_string(last) + "; showing character " +
                       std::to_string(shown));
    return shown;
}

void CharcterSlectionManger::Onclick(int Value) {
    SoundManager::Click();
    selectedPlayerValue = Value;
    ShowPlayerNow(Value);
}

void CharcterSlectionManger::ShowPriceTag(bool shown) {
    if (!PriceText) return;
    if (engine::Transform* tag = PriceText->transform().parent()) {
        tag->gameObject().setActive(shown);
    }
}

void CharcterSlectionManger::ShowBuyButtons(bool shown) {
    // Play and the two offers are opposites: a locked character can be bought or tried, an
    // available one played.
    SetObjectActive(Play, !shown);
    SetObjectActive(unlockPlayerButton, shown);
    SetObjectActive(TestDriveButton, shown);
}

void CharcterSlectionManger::SetLockIcon(int character, bool shown) {
    if (const auto* button = EntryOf(Chracterbutton, character)) SetChildShown(*button, 1, shown);
}

// Selecting is idempotent: the whole screen is rebuilt from the index and the stored states, so it
// can be called again after either changes. The index is clamped before anything uses it, since
// the steps below rely on it being in range.
void CharcterSlectionManger::ShowPlayerNow(int val) {
    if (CharacterCount() == 0) {
        engine::log::error("CharcterSlectionManger: no characters to show");
        return;
    }
    val = InRange(val);
    ActivePlayervalue = val;
    const std::int32_t* price = EntryOf(gameObjectPrices, val);
    // Without a price entry the text keeps its previous content; the character is still shown.
    if (PriceText && price) PriceText->setText(std::to_string(*price));
    if (IsAvailable(val)) {
        // Available is wider than bought: character 0 with state 0, or a state of 2, lands in this
        // branch but keeps its icon.
        if (PrefsManager::GetCracterState(val) == 1) SetLockIcon(val, false);
        ShowPriceTag(false);
        ShowBuyButtons(false);
    } else {
        ShowPriceTag(true);
        // A locked character on the stand triggers a sweep over all the buttons, while the branch
        // above touches just the shown one.
        for (int i = 0; i < static_cast<int>(Chracterbutton.size()); ++i) {
            if (PrefsManager::GetCracterState(i) == 1) SetLockIcon(i, false);
        }
        ShowBuyButtons(true);
    }
    FillBars(val);
    ShowOnStand(val);
    // Takes back the clamped index, so next and back go on from the character on screen: with five
    // models, a button bound to 9 leaves 4 here.
    selectedPlayerValue = ActivePlayervalue;
    ShowFrameAndPortrait(selectedPlayerValue);
    if (_CameraRotate) _CameraRotate->SetChracterPos();
}

void CharcterSlectionManger::FillBars(int character) {
    const Specification* specification = EntryOf(SpecificationValue, character);
    if (!specification) return;
    // Stops at the shorter of the two lists; surplus bars keep their last endpoint and surplus
    // values are ignored.
    for (std::size_t bar = 0; bar < sp_bar.size() && bar < specification->Values.size(); ++bar) {
        filled* fill = sp_bar[bar] ? sp_bar[bar]->getComponent<filled>() : nullptr;
        if (fill) fill->SetEndpoint(specification->Values[bar]);
    }
}

void CharcterSlectionManger::ShowOnStand(int character) {
    // Hiding all the models first means the previous one need not be known, and at most one is
    // left active.
    for (const auto& model : gameObjects) SetObjectActive(model, false);
    PrefsManager::SetSelectedCracterValue(character);
    // Indexed without a check because ShowPlayerNow has already clamped the value and turned away
    // an empty list.
    CurrentPlayer = gameObjects[static_cast<std::size_t>(character)];
    SetObjectActive(CurrentPlayer, true);
    if (CurrentPlayer && StartPos) {
        CurrentPlayer->transform().setPosition(StartPos->position());
        CurrentPlayer->transform().setRotation(StartPos->rotation());
    }
}

void CharcterSlectionManger::ShowFrameAndPortrait(int character) {
    // Frames are cleared on all the buttons before one is set, so a single selection stays marked.
    for (const auto& button : Chracterbutton) SetChildShown(button, 0, false);
    if (const auto* button = EntryOf(Chracterbutton, character)) SetChildShown(*button, 0, true);
    if (const auto* plate = EntryOf(ChrakterName, character); plate && namebar) {
        namebar->setSprite(*plate);
    }
    if (const auto* portrait = EntryOf(Profileimages, character)) {
        for (const auto& image : ProfileImage) {
            if (image) image->setSprite(*portrait);
        }
    }
}

void CharcterSlectionManger::OnNextPressed() {
    SoundManager::Click();
    // There is no wrap-around: on the last character the press just clicks. With no models the
    // limit is -1, so index 0 stops here too.
    if (selectedPlayerValue >= CharacterCount() - 1) return;
    ShowPlayerNow(++selectedPlayerValue);
}

void CharcterSlectionManger::OnBackPressed() {
    SoundManager::Click();
    if (selectedPlayerValue <= 0) return;
    ShowPlayerNow(--selectedPlayerValue);
}

void CharcterSlectionManger::UnlockSelectedDog() {
    // The price is looked up for the character on screen; a missing entry ends the purchase
    // instead of counting as free.
    const std::int32_t* price = EntryOf(gameObjectPrices, ActivePlayervalue);
    if (!price) {
        engine::log::error("CharcterSlectionManger: no price for character " +
                           std::to_string(ActivePlayervalue));
        return;
    }
    UnlockDog(*price);
}

// dogVal is the price, not an index; the character bought is ActivePlayervalue.
void CharcterSlectionManger::UnlockDog(int dogVal) {
    SoundManager::Click();
    // A negative price would pass the balance test below, and subtracting it would add coins.
    if (dogVal < 0) {
        engine::log::error("CharcterSlectionManger: refusing the negative price " +
                           std::to_string(dogVal));
        return;
    }
    // An exact balance is enough: 500 coins against a price of 500 go through and leave 0.
    if (PrefsManager::GetCoinsValue() < dogVal) {
        SetObjectActive(noCoinsPanel, true);
        return;
    }
    // Reached once the price is known to be covered, so the subtraction below cannot take the
    // balance under zero.
    PrefsManager::SetCrackterState(ActivePlayervalue, 1);
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() - dogVal);
    SetLockIcon(ActivePlayervalue, false);
    SetObjectActive(Sucecfully, true);
    PrefsManager::SetLastcharcterUnlock(ActivePlayervalue);
    ShowBuyButtons(false);
    invoke("HideNoCoinsPanel", kSuccessPanelSeconds, [this] { HideNoCoinsPanel(); });
}

void CharcterSlectionManger::HideNoCoinsPanel() {
    SetObjectActive(Sucecfully, false);
}

// The character's stored state is not written, so showing it again through ShowPlayerNow brings
// back the price and the buy buttons.
void CharcterSlectionManger::TestChracter() {
    ShowPriceTag(false);
    ShowBuyButtons(false);
    PrefsManager::SetSelectedCracterValue(selectedPlayerValue);
}

void CharcterSlectionManger::SelectDogPlay() {
    SoundManager::Click();
    PlayerSelection* garage = PlayerSelection::instance.get();
    if (!garage) {
        engine::log::error("CharcterSlectionManger: the menu scene has no garage controller");
        return;
    }
    SetObjectActive(garage->fakeLoading, true);
    SetObjectActive(garage->CarSlection, true);
}

// The sum is held within the int range, as the coin balance is.
void CharcterSlectionManger::AddCoins(int amount) {
    // Added in 64 bits so that the clamp sees the true sum: 2147483647 plus 1 stays at 2147483647
    // instead of overflowing.
    const long long sum = static_cast<long long>(coins) + amount;
    coins = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
    engine::preferences().setInt(PrefsManager::CharacterScreenCoins.key, coins);
}
