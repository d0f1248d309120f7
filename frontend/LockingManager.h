#pragma once

#include "platform/engine/behaviour.h"

// On a level button: shows the level as done, next or locked against the
// highest open level of the stored level list ("UNLOCKED_LEVEL" for list 0,
// "UNLOCKLEVELSNOW" for list 1; for any other list the value set here), once,
// when the button first shows. The button's first three children carry the looks:
//
//   level done (ID below)   child 0 and 1 hidden, child 2 shown, button pressable
//   next (ID equal)         child 1 shown, child 2 hidden, button pressable
//   locked (ID above)       children as in the scene, button switched off
class LockingManager : public engine::Behaviour {
  public:
    // The button's level number.
    int ID = 1;
    // The highest open level number.
    int LockingValue = 1;

  protected:
    void onStart() override;
};
