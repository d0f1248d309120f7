/*
 * Mixes the game's sounds into stereo float samples on SDL's audio thread, while the game's thread
 * decides what should sound. Each sync() builds a new list of voices from the running sources,
 * takes over the positions of those already sounding and swaps the list in under the mutex; the
 * device calls fill(), which runs mix() over that list. Sample data is loaded or generated once
 * per clip name and then shared from a cache. The cache, the tracked sources and the voice counter
 * are used without the lock, so sync() must keep to one thread.
 */
#include "runtime/window/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/window/generated_sounds.h"

namespace engine {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferFrames = 1024;
// The engine note: two beats a revolution, louder with the throttle.
constexpr float kBeatsPerRevolution = 2.0f;
constexpr float kEngineIdleGain = 0.06f;
constexpr float kEngineThrottleGain = 0.06f;

// A sound file converted to mono float samples at `rate`; empty when unreadable.
std::vector<float> loadWave(const std::filesystem::path& path, int rate) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return {};
    SDL_AudioCVT convert;
    std::vector<float> out;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate) >=
        0) {
        // SDL converts in place, so the buffer needs len_mult times the input for the largest step
        // on the way. One second of 16-bit stereo at 48000 Hz is 192000 bytes and ends as 192000
        // bytes of mono floats, 48000 samples, but can grow in between.
        std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(convert.len_mult, 1));
        std::memcpy(buffer.data(), data, length);
        convert.buf = buffer.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) == 0) {
            out.resize(static_cast<std::size_t>(convert.len_cvt) / sizeof(float));
            std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
        }
    }
    SDL_FreeWAV(data);
    return out;
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::open(std::string soundFolder, std::string& error) {
    // Without sound cards the ALSA driver fills the terminal with its own
    // complaints; a sound server may still be there.
    if (!SDL_getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd")) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Made before the device is opened, because the callback's userdata is the mixer's address.
    std::unique_ptr<AudioMixer> mixer(new AudioMixer(0, kSampleRate, std::move(soundFolder)));
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioMixer::fill;
    wanted.userdata = mixer.get();
    SDL_AudioSpec got{};
    // With no changes allowed, SDL converts to the wanted format itself, so mix() can count on
    // stereo floats at kSampleRate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->device_ = device;
    // SDL opens a device paused; callbacks begin here, once the mixer is complete.
    SDL_PauseAudioDevice(device, 0);
    return mixer;
}

AudioMixer::AudioMixer(std::uint32_t device, int sampleRate, std::string soundFolder)
    : device_(device), sampleRate_(sampleRate), folder_(std::move(soundFolder)) {}

AudioMixer::~AudioMixer() {
    // Closing the device ends the callbacks before the voices and the mutex they use are
    // destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::fill(void* mixer, std::uint8_t* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioMixer::mix(float* out, int frames) {
    // The voices add to the buffer, so it must start at zero; this also makes the early return for
    // a pause plain silence.
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = *voice.samples;
        if (samples.empty()) continue;
        for (int i = 0; i < frames; ++i) {
            if (voice.position >= samples.size()) {
                // A finished one-shot stays in the list at its end, adding nothing, until a sync()
                // drops it.
                if (!voice.loop) break;
                voice.position = 0;
            }
            const float s = samples[voice.position++] * voice.gain * masterGain_;
            out[i * 2] += s;
            out[i * 2 + 1] += s;
        }
    }
    if (engineGain_ > 0.0f) {
        for (int i = 0; i < frames; ++i) {
            const float s = engineTone(enginePhase_) * engineGain_ * masterGain_;
            // The phase counts cycles: at 100 Hz a sample adds 100 / 48000, so 1024 frames add
            // about 2.13. It carries over between buffers so the note runs on without a jump, and
            // dropping the whole cycles afterwards keeps it small.
            enginePhase_ += engineHertz_ / static_cast<float>(sampleRate_);
            out[i * 2] += s;
            out[i * 2 + 1] += s;
        }
        enginePhase_ -= std::floor(enginePhase_);
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::shared_ptr<const std::vector<float>> AudioMixer::sound(const MediaClip& clip) {
    // A null entry counts as found too, so a clip without a sound is searched for once, not at
    // every sync().
    if (const auto found = sounds_.find(clip.name); found != sounds_.end()) return found->second;
    std::shared_ptr<const std::vector<float>> made;
    const std::filesystem::path file = std::filesystem::path(folder_) / (clip.name + ".wav");
    if (!folder_.empty() && std::filesystem::is_regular_file(file)) {
        std::vector<float> loaded = loadWave(file, sampleRate_);
        if (!loaded.empty()) made = std::make_shared<const std::vector<float>>(std::move(loaded));
    }
    if (!made) {
        if (std::optional<std::vector<float>> generated = generatedSound(clip.name, sampleRate_)) {
            made = std::make_shared<const std::vector<float>>(std::move(*generated));
        }
    }
    if (!made && missing_.insert(clip.name).second) {
        log::warning("sound: no sound for the clip '" + clip.name + "'; it plays silent");
    }
    sounds_[clip.name] = made;
    return made;
}

void AudioMixer::syncSources(std::vector<Voice>& wanted, std::vector<Tracked>& tracked) {
    for (AudioSource* source : findObjectsOfType<AudioSource>()) {
        if (!source->isPlaying() || source->clip().empty()) continue;
        // The play count is part of the match: a source whose count has changed gets a new voice
        // that starts at the beginning.
        const auto same = std::find_if(tracked_.begin(), tracked_.end(), [&](const Tracked& t) {
            return t.source.get() == source && t.playCount == source->playCount();
        });
        Voice voice{0, nullptr, 0, source->loop(), source->volume()};
        if (same != tracked_.end()) {
            // The samples stay null here; sync() copies them from the voice already playing, which
            // is there because tracked_ and voices_ are replaced together.
            voice.id = same->voice;
        } else {
            voice.samples = sound(source->clip());
            if (!voice.samples) continue;
            voice.id = nextVoice_++;
        }
        tracked.push_back({Ref<AudioSource>(source), source->playCount(), voice.id});
        wanted.push_back(std::move(voice));
    }
}

// Writes fields that mix() reads, so the caller must hold the mutex. The first car to pass the
// checks gives the note; with none, the zero gain silences it.
void AudioMixer::syncEngine() {
    float hertz = 0.0f;
    float gain = 0.0f;
    for (const VehicleController* car : findObjectsOfType<VehicleController>()) {
        if (!car->isActiveAndEnabled() || car->aiDriven || !car->canControl ||
            !car->engineRunning()) {
            continue;
        }
        // 3000 rpm gives 3000 / 60 * 2 = 100 Hz, and a gas input of 1 gives a gain of 0.06 + 0.06
        // = 0.12.
        hertz = car->engineRpm() / 60.0f * kBeatsPerRevolution;
        gain = kEngineIdleGain + kEngineThrottleGain * car->gasInput;
        break;
    }
    engineHertz_ = hertz;
    engineGain_ = gain;
}

void AudioMixer::sync() {
    std::vector<Voice> wanted;
    std::vector<Tracked> tracked;
    // Runs before the lock is taken, since loading a file under it would keep the audio callback
    // waiting.
    syncSources(wanted, tracked);
    std::lock_guard lock(mutex_);
    // Voices playing on keep their place in their sound.
    for (Voice& voice : wanted) {
        const auto playing = std::find_if(voices_.begin(), voices_.end(),
                                          [&](const Voice& v) { return v.id == voice.id; });
        if (playing == voices_.end()) continue;
        voice.samples = playing->samples;
        voice.position = playing->position;
    }
    voices_ = std::move(wanted);
    tracked_ = std::move(tracked);
    masterGain_ = audioListener().volume();
    paused_ = audioListener().paused();
    syncEngine();
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size()) + (engineGain_ > 0.0f ? 1 : 0);
}

}  // namespace engine
