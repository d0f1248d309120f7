/*
 * Presses buttons through their Button widget, on an object given directly or found by name under
 * a panel.
 */
#include "app/taps.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

bool running(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

void tap(const engine::GameObject& button) {
    if (auto* widget = button.getComponent<engine::ui::Button>()) widget->click();
}

void tap(const engine::GameObject& panel, const char* name) {
    // A name that is not found taps nothing.
    if (const engine::Transform* found = panel.transform().find(name)) tap(found->gameObject());
}
