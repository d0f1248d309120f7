#pragma once

#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "state/SoundManager.h"

namespace testing_support {

struct SoundManagerSetup {
    bool isDeletePrefs = false;
    bool musicLoops = true;
};

// The audio manager as the scenes hold it: music source on the tagged object,
// effects source on its first child, and a named clip of every kind.
inline SoundManager& buildSoundManager(SoundManagerSetup setup = {}) {
    engine::GameObject& root = engine::createObject("SoundManager");
    root.setTag(SoundManager::Tag);
    root.addComponent<engine::AudioSource>().setLoop(setup.musicLoops);
    engine::GameObject& resource = engine::createObject("resource", &root.transform());
    resource.addComponent<engine::AudioSource>();
    auto& manager = root.addComponent<SoundManager>();
    manager.resource = resource;
    manager.menuSound = {"menu_theme", 60};
    manager.BgSound = {"gameplay_theme", 90};
    manager.click = {"click", 0.2f};
    manager.LevelComplete = {"level_complete", 3};
    manager.levelFail = {"level_fail", 3};
    manager.timer = {"timer_tick", 1};
    manager.isDeletePrefs = setup.isDeletePrefs;
    return manager;
}

// The two channels of the manager in use.
inline engine::AudioSource& musicChannel() {
    return *SoundManager::Instance->getComponent<engine::AudioSource>();
}
inline engine::AudioSource& effectsChannel() {
    return *SoundManager::Instance->resource->getComponent<engine::AudioSource>();
}

}  // namespace testing_support
