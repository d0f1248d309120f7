#pragma once

#include "platform/audio.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// The game's one audio object, kept from its first scene to the end of the run.
// Music plays on the audio source of the manager's own object; effects on the
// source of its first child, `resource`. A manager created while another is in
// use removes itself at once.
class SoundManager : public engine::Behaviour {
  public:
    // Object tag by which the main menu finds the manager.
    static constexpr const char* Tag = "SoundManager";

    // The manager in use; reads as null before the first one is created.
    static inline engine::Ref<SoundManager> Instance;

    // Set on the component.
    engine::Ref<engine::GameObject> resource;
    engine::AudioClip BgSound;
    engine::AudioClip menuSound;
    engine::AudioClip click;
    engine::AudioClip LevelComplete;
    engine::AudioClip levelFail;
    engine::AudioClip timer;
    // Debug switch: erases the whole save-data store when the manager is created.
    bool isDeletePrefs = false;

    // The button click on the manager in use; nothing before one exists.
    static void Click();

    // Music: the clip from its start, replacing what played; looping as the source is set.
    void PlayAudio(const engine::AudioClip& clip);
    // Effects: the clip from its start, cutting off the previous effect.
    void PlayOneShotSounds(const engine::AudioClip& clip);
    // As PlayOneShotSounds, then the music stops.
    void PlayOneShotSoundsFail(const engine::AudioClip& clip);
    // The countdown tick on the effects channel at half volume, looping; the music
    // stops. The channel stays so, whatever plays on it, until OffPlayTimmerSound.
    void PlayTimmerSound();
    void OffPlayTimmerSound();

  protected:
    void onCreate() override;

  private:
    engine::AudioSource* music() const;
    engine::AudioSource* effects() const;
};
