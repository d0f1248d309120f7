#pragma once

#include <string>

#include "gameplay/Tags.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

// Gives its object `Tag` each time it is enabled.
class ChangeTag : public engine::Behaviour {
  public:
    std::string Tag = Tags::CarTrigger;

  protected:
    void onEnable() override { gameObject().setTag(Tag); }
};
