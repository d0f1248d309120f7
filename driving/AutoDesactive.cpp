/*
 * Switches its object off through one named delayed call that each request restarts.
 */
#include "driving/AutoDesactive.h"

#include "platform/engine/game_object.h"

void AutoDesactive::SetAutoDesactivate(float time) {
    cancelInvoke("Desactive");
    invoke("Desactive", time, [this] { Desactive(); });
}

void AutoDesactive::Desactive() {
    gameObject().setActive(false);
}
