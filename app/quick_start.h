#pragma once

#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"

// Stands in for the menu's own screens in the window while the menu scene has
// none: the game's title, the level and vehicle the command line chose, and a
// Play button that stores them as the menu would and loads the level. Built
// into the menu scene, so it goes with it; it is only built while the menu
// holds no button of its own.
class QuickStart : public engine::Behaviour {
  public:
    static constexpr const char* kPlayButton = "PlayButton";

    // Whether the active scene has a running button of its own.
    static bool sceneHasButtons();
    // `choice`: what Play starts, as one line ("Level 1 - vehicle 0 (Sedan)").
    // With `autoplay` our driver presses Play itself after a second.
    static QuickStart& build(const std::string& choice, bool autoplay, std::function<void()> play);

    engine::Ref<engine::ui::Button> playButton;

  protected:
    void onUpdate() override;

  private:
    bool autoplay_ = false;
    float shownFor_ = 0.0f;
};
