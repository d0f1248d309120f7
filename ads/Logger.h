#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"

// Switches the whole game's debug log off when created (and keeps its object
// across scene loads); from then on no line is written, the ad package's
// included. ShowLog writes one normal or error line to the engine's log.
class Logger : public engine::Behaviour {
  public:
    static void ShowLog(std::string_view Log, bool isError);

  protected:
    void onCreate() override;
};
