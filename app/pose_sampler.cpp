/*
 * Turns the player's current state into one JSON pose whenever a new slot of game time begins or
 * the player switches between walking and driving. Each call picks the object to follow, compares
 * slot and mode with those of the last sample, and builds a pose if either differs.
 */
#include "app/pose_sampler.h"

#include <cmath>

#include "app/timeline_values.h"
#include "driving/DriftPhysics.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TimeController.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/physics/rigid_body.h"

std::optional<nlohmann::json> PoseSampler::sample() {
    const GameManager* vehicles = GameManager::Instance.get();
    const LevelManager* level = LevelManager::instace.get();
    if (!vehicles || !level) return std::nullopt;
    const bool driving = vehicles->TpsStatus != PlayerStatus::ThirdPerson;
    const engine::GameObject* player =
        driving ? vehicles->CurrentCar.get() : vehicles->TPSPlayer.get();
    if (!player) return std::nullopt;
    // Slots of game time, not "interval since the last sample": frame times
    // do not add up to the interval exactly, and samples stay evenly spaced.
    const auto slot = static_cast<long long>(std::floor(engine::Time::time() / kInterval + 1e-6));
    // At 0.2 s a slot, times 1.00 and 1.19 both fall in slot 5, so the second call gives nothing
    // unless the mode changed in between. The 1e-6 lifts a quotient such as 4.9999999 into slot 5.
    if (slot == slot_ && driving_ == driving) return std::nullopt;
    slot_ = slot;
    driving_ = driving;

    const engine::Transform& at = player->transform();
    const auto* body = player->getComponent<engine::RigidBody>();
    const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3{};
    // The heading is wrapped after timelineValue, so a result of 360.0 is written as 0.
    nlohmann::json pose{{"x", timelineValue(at.position().x, 2)},
                        {"z", timelineValue(at.position().z, 2)},
                        {"heading", std::fmod(timelineValue(at.eulerAngles().y, 1), 360.0)},
                        {"speed", timelineValue(std::hypot(velocity.x, velocity.z), 2)},
                        {"mode", driving ? "driving" : "walking"}};
    if (const auto* drift = driving ? player->getComponent<DriftPhysics>() : nullptr) {
        pose["gauge"] = timelineValue(drift->delayDrift, 3);
    }
    if (level->CurrentLevelProperties) {
        // Kept once found; while the reference is empty, each sample in a level searches again.
        if (!timer_) timer_ = engine::findFirstObjectOfType<TimeController>();
        if (timer_) pose["timer"] = timelineValue(timer_->timeToCompleteLevel, 2);
    }
    return pose;
}
