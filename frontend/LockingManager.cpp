/*
 * Compares the button's number with the stored progress once, at start, so progress stored later
 * does not change a button that has already started.
 */
#include "frontend/LockingManager.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "state/PrefsManager.h"

namespace {

void SetChildShown(engine::GameObject& button, int child, bool shown) {
    if (engine::Transform* at = button.transform().child(child)) {
        at->gameObject().setActive(shown);
    }
}

}  // namespace

void LockingManager::onStart() {
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            LockingValue = PrefsManager::GetLevelLocking();
            break;
        case 1:
            LockingValue = PrefsManager::GetSnowLevelLocking();
            break;
        default:
            break;
    }
    engine::ui::Button* button = gameObject().getComponent<engine::ui::Button>();
    // With a highest open level of 4, button 3 is done, 4 is next and 5 is locked. The early
    // return leaves the locked button's children untouched.
    if (ID > LockingValue) {
        if (button) button->setEnabled(false);
        return;
    }
    if (ID < LockingValue) {
        SetChildShown(gameObject(), 0, false);
        SetChildShown(gameObject(), 1, false);
        SetChildShown(gameObject(), 2, true);
    } else {
        // Child 0 is not set here and keeps its state from the scene.
        SetChildShown(gameObject(), 1, true);
        SetChildShown(gameObject(), 2, false);
    }
    if (button) {
        button->setInteractable(true);
        button->setEnabled(true);
    }
}
