#pragma once

#include "platform/media.h"
#include "platform/services.h"

namespace engine {

using AudioClip = MediaClip;

// A sound channel on a game object. Disabling the component stops it and keeps
// it from playing until enabled again (that is how the game mutes).
class AudioSource : public MediaPlayer {
  public:
    float volume() const { return volume_; }
    // Held within 0 to 1.
    void setVolume(float volume);

  protected:
    bool held() const override;

  private:
    float volume_ = 1;
};

// The global listener: the master volume of every source, and a pause that
// holds every source where it is.
class AudioListener {
  public:
    virtual ~AudioListener() = default;
    virtual float volume() const = 0;
    // Held within 0 to 1.
    virtual void setVolume(float volume) = 0;
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;

    class Null;
};

// No listener installed: full volume, never paused; settings are dropped.
class AudioListener::Null final : public AudioListener {
  public:
    float volume() const override { return 1; }
    void setVolume(float) override {}
    bool paused() const override { return false; }
    void setPaused(bool) override {}
};

inline AudioListener& audioListener() {
    return service<AudioListener>();
}

}  // namespace engine
