#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"

namespace engine {

// A named media asset of known length in seconds. No name: no clip.
struct MediaClip {
    std::string name;
    float length = 0;
    bool empty() const { return name.empty(); }
};

// What audio sources and video players share: one clip, played from its start
// in real time (a time scale of 0 does not hold it back) until it ends or is
// stopped, or forever while looping. Nothing is decoded or heard here; every
// call shows in the player's state, which is what tests and tools read.
class MediaPlayer : public Behaviour {
  public:
    const MediaClip& clip() const { return clip_; }
    // Stops what was playing; the new clip starts only when played.
    void setClip(MediaClip clip);
    // From the start of the clip. A player that is not running (disabled, or its
    // object inactive) or has no clip plays nothing.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds into the clip.
    double time() const { return time_; }
    // How many times play() started the clip: tells a restart from a clip that plays on.
    int playCount() const { return playCount_; }

  protected:
    MediaPlayer() = default;
    void onUpdate() override;
    void onDisable() override { stop(); }
    // True while playback is held where it is (the audio listener's pause).
    virtual bool held() const { return false; }

  private:
    MediaClip clip_;
    bool playing_ = false;
    bool loop_ = false;
    double time_ = 0;
    int playCount_ = 0;
    std::int64_t startedFrame_ = -1;
};

}  // namespace engine
