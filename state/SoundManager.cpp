/*
 * Keeps one manager across scenes and routes clips to two audio sources, one for music and one for
 * effects. Each channel plays a single clip at a time, and a source's volume and loop settings
 * outlast the clip.
 */
#include "state/SoundManager.h"

#include "platform/engine/objects.h"
#include "platform/preferences.h"

namespace {

constexpr float kTimerVolume = 0.5f;

}  // namespace

void SoundManager::onCreate() {
    // Returning here leaves Instance on the first manager and skips the preference wipe for a
    // duplicate.
    if (Instance && Instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    Instance = this;
    engine::keepAcrossSceneLoads(gameObject());
    if (isDeletePrefs) engine::preferences().deleteAll();
}

void SoundManager::Click() {
    if (SoundManager* sound = Instance.get()) sound->PlayOneShotSounds(sound->click);
}

// A channel whose source is missing from the scene data stays silent rather
// than taking the game down.
engine::AudioSource* SoundManager::music() const {
    return getComponent<engine::AudioSource>();
}

engine::AudioSource* SoundManager::effects() const {
    return resource ? resource->getComponent<engine::AudioSource>() : nullptr;
}

void SoundManager::PlayAudio(const engine::AudioClip& clip) {
    if (engine::AudioSource* source = music()) {
        source->setClip(clip);
        source->play();
    }
}

void SoundManager::PlayOneShotSounds(const engine::AudioClip& clip) {
    if (engine::AudioSource* source = effects()) {
        // The clip is set on the source itself, so a new effect replaces the running one instead
        // of mixing with it.
        source->setClip(clip);
        source->play();
    }
}

void SoundManager::PlayOneShotSoundsFail(const engine::AudioClip& clip) {
    PlayOneShotSounds(clip);
    if (engine::AudioSource* source = music()) source->stop();
}

void SoundManager::PlayTimmerSound() {
    PlayOneShotSounds(timer);
    if (engine::AudioSource* source = effects()) {
        // These stay on the source for later effects too, until OffPlayTimmerSound resets them.
        source->setVolume(kTimerVolume);
        source->setLoop(true);
    }
    if (engine::AudioSource* source = music()) source->stop();
}

void SoundManager::OffPlayTimmerSound() {
    if (engine::AudioSource* source = effects()) {
        source->setLoop(false);
        // Goes back to full volume, not to an earlier setting; the music stays stopped until
        // something plays it.
        source->setVolume(1);
        source->stop();
    }
}
