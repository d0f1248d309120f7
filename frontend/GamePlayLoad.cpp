/*
 * Shows a loading object and starts the game scene through a loader found beneath it.
 */
#include "frontend/GamePlayLoad.h"

#include <string>

#include "gameplay/SetObjectActive.h"
#include "platform/engine/log.h"
#include "platform/scene_loader.h"

void LoadGamePlayUnder(const engine::Ref<engine::GameObject>& loading, std::string_view who) {
    SetObjectActive(loading, true);
    // An empty loading reference ends in the same error path as an object without a loader.
    engine::SceneLoader* loader =
        loading ? loading->getComponentInChildren<engine::SceneLoader>(true) : nullptr;
    if (!loader) {
        engine::log::error(std::string(who) +
                           ": no scene loader under the loading object; the game cannot load");
        return;
    }
    loader->loadScene("GamePlay");
}
