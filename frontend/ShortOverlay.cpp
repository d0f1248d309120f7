/*
 * Each enable restarts the hide timer, dropping any still pending.
 */
#include "frontend/ShortOverlay.h"

#include "platform/engine/game_object.h"

void ShortOverlay::onEnable() {
    cancelInvoke("Hide");
    invoke("Hide", seconds, [this] { gameObject().setActive(false); });
}
