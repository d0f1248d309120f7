/*
 * Runs the character panel: a pick is kept in TpsPlayervalue and updates the name, highlights,
 * preview models and stats. Offpanel hides the panel and its camera, makes the on-foot controls
 * transparent and calls UpdateCamera on the third-person camera's mover, while Closepanel just
 * hides. Enabling the component puts the vehicle canvas in camera space and disabling it returns
 * the canvas to overlay, so both ways of closing restore it.
 */
#include "frontend/SlectionManger.h"

#include <algorithm>
#include <string>

#include "ads/Fw_AdsCall.h"
#include "frontend/CameraMovement.h"
#include "frontend/Data.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/math/random.h"
#include "platform/ui/canvas_group.h"
#include "state/SoundManager.h"

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, int value) {
    if (text) text->setText(std::to_string(value));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void SlectionManger::onStart() {
    UpdateValues();
}

void SlectionManger::onEnable() {
    if (RccCanvas) RccCanvas->setRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
}

void SlectionManger::onDisable() {
    if (RccCanvas) RccCanvas->setRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
}

// The stat row is drawn among the rows every list has, so a short list is
// never read past its end.
void SlectionManger::UpdateValues() {
    // The shortest list sets the row count: sizes 5, 5, 4, 5 and 5 give 4, so the drawn row must
    // stay below 4 to be valid in all five lists.
    const std::size_t rows =
        std::min({hp.size(), def.size(), max.size(), atc.size(), elmast.size()});
    if (rows == 0) {
        engine::log::error("SlectionManger: no stat values to show");
        return;
    }
    randeomSpidervalue = engine::Random::range(0, static_cast<int>(rows));
    const auto r = static_cast<std::size_t>(randeomSpidervalue);
    SetText(HpTexts, hp[r]);
    SetText(defTexts, def[r]);
    SetText(maxTexts, max[r]);
    SetText(atcTexts, atc[r]);
    SetText(elmastTexts, elmast[r]);
}

void SlectionManger::MoreGamesEvent() {
    SoundManager::Click();
    StoreLinks::Open(developerPage, "developer page");
}

void SlectionManger::ChracterSlection(int Val) {
    // Checked before anything changes, so a refused pick leaves the earlier one in place.
    if (Val < 0 || Val >= CharacterCount()) {
        engine::log::error("SlectionManger: no character " + std::to_string(Val) + " among " +
                           std::to_string(CharacterCount()));
        return;
    }
    TpsPlayervalue = Val;
    // CharacterCount goes by the longest list, so an accepted pick may have no name; the label
    // then keeps its former text.
    if (NameText && Val < static_cast<int>(name.size()))
        NameText->setText(name[static_cast<std::size_t>(Val)]);
    ShowOnly(Buttons, Val, true);
    ShowOnly(Players, Val, false);
    // The row is drawn at random and not by Val, so picking the same character again can show
    // other numbers.
    UpdateValues();
}

void SlectionManger::ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& objects,
                              int shown, bool firstChild) const {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject* object = objects[i].get();
        if (firstChild && object) {
            // For buttons the switch acts on the first child, so the button itself stays as it is;
            // one without children is passed over.
            engine::Transform* highlight = object->transform().child(0);
            object = highlight ? &highlight->gameObject() : nullptr;
        }
        if (object) object->setActive(static_cast<int>(i) == shown);
    }
}

int SlectionManger::CharacterCount() const {
    return static_cast<int>(std::max({Buttons.size(), Players.size(), name.size()}));
}

void SlectionManger::Offpanel() {
    gameObject().setActive(false);
    SetActive(camera, false);
    UiManagerObject* hud = UiManagerObject::instance.get();
    // Each link of the chain may be null. A missing HUD skips the fade alone, and the camera step
    // below still runs.
    engine::GameObject* onFoot = hud ? hud->panels.TpsControle.get() : nullptr;
    if (auto* fade = onFoot ? onFoot->getComponent<engine::ui::CanvasGroup>() : nullptr)
        fade->setAlpha(0.0f);
    LevelManager* level = LevelManager::instace.get();
    engine::Camera* view = level ? level->Tpscamera.get() : nullptr;
    if (auto* mover = view ? view->getComponent<CameraMovement>() : nullptr) mover->UpdateCamera();
}

// The reward goes to the dispatcher, which reads the code when it comes; a
// reward due after the gameplay scene has gone grants nothing.
void SlectionManger::ShowRewardedSwitch() {
    Data::AdType = kRewardCode;
    auto* ads = engine::findFirstObjectOfType<Fennwick_Mediation::Fw_AdsCall>();
    if (!ads) return;
    ads->showRewardADsBoth([self = engine::Ref<SlectionManger>(this)] {
        if (self) Data::RewardedAdWatched();
    });
}

void SlectionManger::Onpanel() {
    gameObject().setActive(true);
    SetActive(camera, true);
}

void SlectionManger::Closepanel() {
    gameObject().setActive(false);
    SetActive(camera, false);
}
