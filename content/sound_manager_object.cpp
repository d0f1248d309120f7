/*
 * Builds the object that holds the game's sound: a tagged root with the music source and the
 * manager, and a child with a second source for effects. Both sources are in place before the
 * manager is added and given its clips.
 */
#include "content/scene_builders.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "state/SoundManager.h"

namespace content {

// Music loops; effects play once unless the countdown tick asks otherwise.
SoundManager& buildSoundManager() {
    engine::GameObject& root = engine::createObject("SoundManager");
    root.setTag(SoundManager::Tag);
    root.addComponent<engine::AudioSource>().setLoop(true);
    // Made before any other child of the root, because the effects source is expected on the first
    // one.
    engine::GameObject& resource = engine::createObject("resource", &root.transform());
    resource.addComponent<engine::AudioSource>();

    auto& manager = root.addComponent<SoundManager>();
    manager.resource = resource;
    manager.BgSound = {"gameplay_theme", 96.0f};
    manager.menuSound = {"menu_theme", 64.0f};
    manager.click = {"button_click", 0.15f};
    manager.LevelComplete = {"level_complete", 3.5f};
    manager.levelFail = {"level_fail", 2.8f};
    manager.timer = {"countdown_tick", 1.0f};
    return manager;
}

}  // namespace content
