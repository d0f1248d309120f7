#pragma once

#include "platform/audio.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

// The horn button of the driving controls: it sounds while held.
class hornbtn : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> horn;

    // Bound to the button's press and release.
    void playhorn();
    void stophorn();
};
