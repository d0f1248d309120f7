/*
 * Plays the opening or closing state as the player crosses the trigger, with Door1 choosing both
 * the animator and the state names.
 */
#include "gameplay/DoorControler.h"

#include "gameplay/Tags.h"

engine::Animator* DoorControler::Door() const {
    return Door1 ? DoorContrer.get() : Door1Contrer.get();
}

void DoorControler::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag(Tags::Player)) return;
    engine::Animator* door = Door();
    if (!door) return;
    // Leaving doesn't enable the animator, so closing relies on this.
    door->setEnabled(true);
    door->play(Door1 ? "DoorOpen" : "Open");
}

void DoorControler::onTriggerExit(engine::Collider& other) {
    if (!other.compareTag(Tags::Player)) return;
    if (engine::Animator* door = Door()) door->play(Door1 ? "DoorClose" : "Close");
}
