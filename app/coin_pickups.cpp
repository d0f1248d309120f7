/*
 * Reports the coins that went from shown to hidden since the last poll, with name and position.
 * The list is gathered once per LevelManager, and later polls compare against it.
 */
#include "app/coin_pickups.h"

#include "app/timeline_values.h"
#include "gameplay/LevelManager.h"
#include "gameplay/VehicleProperties.h"
#include "platform/engine/objects.h"

std::vector<nlohmann::json> CoinPickups::poll() {
    LevelManager* scene = LevelManager::instace.get();
    if (!scene) return {};
    if (scene_ != scene) {
        scene_ = scene;
        coins_.clear();
        for (engine::GameObject* coin : engine::findAllWithTag(VehicleProperties::kCoinTag)) {
            coins_.push_back({coin, true});
        }
    }
    std::vector<nlohmann::json> taken;
    for (Watched& watched : coins_) {
        const engine::GameObject* coin = watched.coin.get();
        // A coin that no longer exists is skipped without a report.
        if (!coin) continue;
        const bool shown = coin->activeSelf();
        if (watched.shown && !shown) {
            const engine::Vector3 at = coin->transform().position();
            taken.push_back({{"coin", coin->name()},
                             {"x", timelineValue(at.x, 2)},
                             {"z", timelineValue(at.z, 2)}});
        }
        // Remembered on every poll, so one disappearance is reported once, and a coin shown again
        // can be reported again.
        watched.shown = shown;
    }
    return taken;
}
