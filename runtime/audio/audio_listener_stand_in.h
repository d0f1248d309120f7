#pragma once

#include <algorithm>

#include "platform/audio.h"

namespace engine {

// The listener of a run without a sound device: it keeps what it is told.
class AudioListenerStandIn final : public AudioListener {
  public:
    float volume() const override { return volume_; }
    void setVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
    bool paused() const override { return paused_; }
    void setPaused(bool paused) override { paused_ = paused; }

  private:
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
