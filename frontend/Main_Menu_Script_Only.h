#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

// Lets sound paused during gameplay play again once the menu scene starts.
class Main_Menu_Script_Only : public engine::Behaviour {
  public:
    static inline engine::Ref<Main_Menu_Script_Only> Main_INS;

  protected:
    void onStart() override;
};
