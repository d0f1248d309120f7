#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/video.h"

// The intro screen: plays the intro video and, 5 s of game time after the
// screen starts, loads the next screen by its build index. The switch does not
// wait for the video, whatever its length.
class Introtomanu : public engine::Behaviour {
  public:
    // Where the scene list puts the splash screen.
    static constexpr int NextSceneBuildIndex = 1;

    // Set on the component.
    engine::Ref<engine::VideoPlayer> Intro;

    engine::Routine changeScene();

  protected:
    void onStart() override;
};
