/*
 * Switches the played character in two timed steps. UpdateCamera freezes the character being left,
 * turns the follow camera off and starts the glide; nextChracter, run by a delayed call, then
 * moves the camera's target, its framing and the input to the pick. Between the two,
 * TpsCamera->target still names the character being left, and the second step falls back on it
 * when the pick is unusable.
 */
#include "frontend/CameraMovement.h"

#include <string>

#include "driving/LookAtTargetSetter.h"
#include "frontend/CameraTransition.h"
#include "frontend/SlectionManger.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TpsTriger.h"
#include "gameplay/UiManagerObject.h"
#include "platform/character.h"
#include "platform/engine/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/canvas_group.h"

namespace {

// A null character, or one without a body, is passed over, so callers need not check.
void SetKinematic(engine::GameObject* character, bool kinematic) {
    auto* body = character ? character->getComponent<engine::RigidBody>() : nullptr;
    if (body) body->setKinematic(kinematic);
}

void SetControlsAlpha(float alpha) {
    UiManagerObject* hud = UiManagerObject::instance.get();
    engine::GameObject* onFoot = hud ? hud->panels.TpsControle.get() : nullptr;
    if (auto* group = onFoot ? onFoot->getComponent<engine::ui::CanvasGroup>() : nullptr)
        group->setAlpha(alpha);
}

void SetFadeImage(bool shown) {
    UiManagerObject* hud = UiManagerObject::instance.get();
    if (hud && hud->fadeimage) hud->fadeimage->setActive(shown);
}

void SetInput(engine::GameObject* character, bool enabled) {
    auto* input = character ? character->getComponent<engine::CharacterInput>() : nullptr;
    if (input) input->setEnabled(enabled);
}

}  // namespace

void CameraMovement::onCreate() {
    TpsCamera = getComponent<PlayerCamera_New>();
    SetInput(Picked(), true);
}

// The pick as the panel holds it; null (with an error line) outside the list.
engine::GameObject* CameraMovement::Picked() const {
    if (!slc_) return nullptr;
    const int v = slc_->TpsPlayervalue;
    // With three characters, picks 0 to 2 pass, while -1 and 3 log the error and give null.
    if (v < 0 || v >= static_cast<int>(TpsPlayer.size())) {
        engine::log::error("CameraMovement: no character " + std::to_string(v) + " among " +
                           std::to_string(TpsPlayer.size()));
        return nullptr;
    }
    return TpsPlayer[static_cast<std::size_t>(v)].get();
}

void CameraMovement::UpdateCamera() {
    engine::Transform* leftTransform = TpsCamera ? TpsCamera->target.get() : nullptr;
    engine::GameObject* left = leftTransform ? &leftTransform->gameObject() : nullptr;
    // Here left may be null, when there is no camera or target; the switch still goes on to the
    // pick.
    SetKinematic(left, true);
    if (TpsCamera) TpsCamera->setEnabled(false);
    auto* glide = getComponent<CameraTransition>();
    const auto* framing = left ? left->getComponent<TpsTriger>() : nullptr;
    if (glide) {
        glide->targetTransform = framing ? framing->Hight : nullptr;
        glide->Pos();
    }
    SetFadeImage(true);
    // The pick is read when this call fires, not now, so a change of pick during the wait still
    // counts.
    invoke("nextChracter", kCutSeconds, [this] { nextChracter(); });
    if (auto* look = getComponent<LookAtTargetSetter>()) look->SetTarget(left);
}

// A pick outside the list hands the game back to the character left, so the
// switch still ends with the controls and the camera back.
void CameraMovement::nextChracter() {
    engine::GameObject* next = Picked();
    // Reads the old target, so it has to come before target is replaced below.
    if (!next && TpsCamera && TpsCamera->target) next = &TpsCamera->target->gameObject();
    auto* glide = getComponent<CameraTransition>();
    if (glide) glide->duration = kCutSeconds;
    if (next) {
        next->setActive(true);
        // Undoes the freeze from UpdateCamera, which also covers picking the same character again
        // or falling back to it.
        SetKinematic(next, false);
        if (TpsCamera) TpsCamera->target = next->transform();
        if (GameManager* vehicles = GameManager::Instance.get()) vehicles->TPSPlayer = next;
    }
    if (auto* look = getComponent<LookAtTargetSetter>()) look->SetTarget(next);
    if (glide) {
        glide->Pos();
        glide->targetTransform = TpsCamera ? TpsCamera->target : nullptr;
    }
    if (TpsCamera) {
        // Distance and height are set before the camera is enabled; a character without framing
        // inherits the previous values.
        if (const auto* framing = next ? next->getComponent<TpsTriger>() : nullptr) {
            TpsCamera->cameraDistance = framing->cameraDistance;
            TpsCamera->targetOffset.y = framing->targetOffset.y;
        }
        TpsCamera->setEnabled(true);
    }
    SetControlsAlpha(1.0f);
    LevelManager* level = LevelManager::instace.get();
    if (level && level->Tpscamera && next) {
        engine::Transform& view = level->Tpscamera->transform();
        view.setPosition(next->transform().position());
        view.setRotation(next->transform().rotation());
    }
    // All inputs go off before the chosen one goes on. In the other order the loop would switch
    // the new character off again.
    for (const engine::Ref<engine::GameObject>& character : TpsPlayer)
        SetInput(character.get(), false);
    SetInput(next, true);
    HideFade();
}

engine::Async CameraMovement::HideFade() {
    // Counted in real milliseconds, and nextChracter does not wait for it.
    co_await engine::waitRealMilliseconds(kFadeMilliseconds);
    SetFadeImage(false);
}
