/*
 * Registers the four scenes with the engine in build order, binding the later three to one shared
 * copy of the game content. Nothing is built here: each builder runs when the engine calls it, so
 * the content has to outlive this call.
 */
#include "content/scene_list.h"

#include <memory>
#include <string>

#include "content/content_loader.h"

#include "content/scene_builders.h"
#include "platform/engine/log.h"
#include "runtime/authoring.h"

namespace content {
namespace {

void registerAt(engine::Engine& engine, int buildIndex, const char* name,
                engine::SceneBuilder builder) {
    // Build indices are fixed by the list: scenes registered earlier would shift them.
    if (engine.registerScene(name, std::move(builder)) != buildIndex) {
        // A mismatch is only logged; the scene stays registered at the index the engine gave it.
        engine::log::error(std::string("Scene '") + name + "' is not at build index " +
                           std::to_string(buildIndex));
    }
}

}  // namespace

void registerGameScenes(engine::Engine& engine) {
    // The content loads before the first scene is registered, so a DataError leaves the engine's
    // scene list untouched.
    registerGameScenes(engine, loadGameContent(contentFolder()));
}

void registerGameScenes(engine::Engine& engine, GameContent content,
                        MediationFactory addMediation) {
    // Each lambda holds a share of the content, which therefore lives as long as any builder does.
    // It is const, so building one scene cannot alter what the next one reads.
    auto shared = std::make_shared<const GameContent>(std::move(content));
    registerAt(engine, IntroBuildIndex, IntroScene, buildIntroScene);
    registerAt(engine, SplashBuildIndex, SplashScene, [shared, addMediation] {
        buildSplashScene(shared->mediation, addMediation, shared->menu.links.store);
    });
    registerAt(engine, MenuBuildIndex, MenuScene, [shared] { buildMenuScene(*shared); });
    registerAt(engine, GamePlayBuildIndex, GamePlayScene,
               [shared] { buildGamePlayScene(*shared); });
}

}  // namespace content
