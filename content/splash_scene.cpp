#include "content/scene_builders.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/scene_loader.h"
#include "state/SoundManager.h"
#include "state/Splash.h"

namespace content {
namespace {

void buildSplashScreen() {
    engine::GameObject& screen = engine::createObject("SplashScreen");
    engine::GameObject& loading = engine::createObject("Loading", &screen.transform());
    screen.addComponent<Splash>().sceneLoader = loading.addComponent<engine::SceneLoader>();
}

// Music loops; effects play once unless the countdown tick asks otherwise.
void buildSoundManager() {
    engine::GameObject& root = engine::createObject("SoundManager");
    root.setTag(SoundManager::Tag);
    root.addComponent<engine::AudioSource>().setLoop(true);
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
}

}  // namespace

// The splash also holds the objects that live on across every later load; each
// keeps itself alive when created.
void buildSplashScene() {
    buildSplashScreen();
    buildSoundManager();
}

}  // namespace content
