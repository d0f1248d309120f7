/*
 * Unpauses the global audio listener at start and publishes this instance.
 */
#include "frontend/Main_Menu_Script_Only.h"

#include "platform/audio.h"

void Main_Menu_Script_Only::onStart() {
    engine::audioListener().setPaused(false);
    Main_INS = this;
}
