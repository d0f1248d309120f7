#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine/object.h"

namespace engine {

// Plays the scene's audio sources through the sound device. Once a frame,
// sync() looks at every running source: a clip that starts playing gets a
// voice (its sound file `<folder>/<clip>.wav` when there is one, else a
// generated stand-in), a stopped or restarted source loses it; volumes follow
// the sources and the listener, the listener's pause holds every voice. The
// car the player drives adds its engine note, its pitch following the revs.
class AudioMixer {
  public:
    // Null when no sound device can be opened, with the reason in `error`.
    static std::unique_ptr<AudioMixer> open(std::string soundFolder, std::string& error);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void sync();
    // Voices playing now, engine notes included.
    int voiceCount() const;

  private:
    struct Voice {
        std::uint64_t id;
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t position = 0;
        bool loop = false;
        float gain = 0;
    };
    struct Tracked {
        Ref<AudioSource> source;
        int playCount;
        std::uint64_t voice;
    };

    AudioMixer(std::uint32_t device, int sampleRate, std::string soundFolder);
    static void fill(void* mixer, std::uint8_t* stream, int bytes);
    void mix(float* out, int frames);
    std::shared_ptr<const std::vector<float>> sound(const MediaClip& clip);
    void syncSources(std::vector<Voice>& wanted, std::vector<Tracked>& tracked);
    void syncEngine();

    std::uint32_t device_;
    int sampleRate_;
    std::string folder_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> sounds_;
    std::set<std::string> missing_;
    std::vector<Tracked> tracked_;
    std::uint64_t nextVoice_ = 1;

    // Shared with the device's thread.
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float masterGain_ = 1.0f;
    bool paused_ = false;
    float engineHertz_ = 0.0f;
    float engineGain_ = 0.0f;
    double enginePhase_ = 0.0;
};

}  // namespace engine
