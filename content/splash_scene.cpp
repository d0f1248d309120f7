/*
 * Builds the splash scene: the loading screen, its title card and the objects meant to outlast it.
 * The sound, event system, data and mediation objects are made at the scene's root, apart from the
 * splash's own screen.
 */
#include "content/scene_builders.h"
#include "content/title_card.h"
#include "frontend/Data.h"
#include "platform/engine/objects.h"
#include "platform/scene_loader.h"
#include "platform/ui/event_system.h"
#include "state/Splash.h"

namespace content {
namespace {

void buildSplashScreen() {
    engine::GameObject& screen = engine::createObject("SplashScreen");
    engine::GameObject& loading = engine::createObject("Loading", &screen.transform());
    // The loader sits on a child object and is handed to Splash by reference, so Splash needs no
    // search by name.
    screen.addComponent<Splash>().sceneLoader = loading.addComponent<engine::SceneLoader>();
}

}  // namespace

// The splash also holds the objects that live on across every later load; each
// keeps itself alive when created.
void buildSplashScene(const MediationData& mediation, const MediationFactory& addController,
                      const std::string& storeAddress) {
    buildSplashScreen();
    buildTitleCard("drive-game", "Loading...");
    buildSoundManager();
    buildEventSystem();
    engine::createObject("Data").addComponent<Data>();
    buildMediation(mediation, addController, storeAddress);
}

void buildEventSystem() {
    engine::GameObject& system = engine::createObject("EventSystem");
    // Marked here by the builder, without relying on a component to do it; otherwise the object
    // would go with the splash scene.
    engine::keepAcrossSceneLoads(system);
    system.addComponent<engine::ui::EventSystem>();
}

}  // namespace content
