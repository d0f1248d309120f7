#include "app/game_session.h"

#include <fmt/core.h>

#include "ads/Fennwick_Admob.h"
#include "app/session_setup.h"
#include "app/stop_signals.h"
#include "content/scene_list.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "runtime/engine/engine.h"
#include "runtime/services/stand_in_services.h"
#include "state/PrefsManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The session's waits count real time on the virtual clock, which a paused game
// (the fail panel freezes it) cannot stop; at time scale 1 it is game time.
constexpr double kBootLimit = 60.0;
// Long enough for the menu to put the last unlocked vehicle on the stand (0.5 s).
constexpr double kMenuSettle = 1.0;
constexpr double kFreeSeconds = 60.0;
// A level's timer fails it at its limit; this much more and the session gives up.
constexpr double kLevelGrace = 30.0;
// The result panel pays as it opens and counts up for about two seconds; a
// doubled reward may wait for its ad. The session gives the panel this long at
// most, then a moment more before the summary reads the coins.
constexpr double kResultLimit = 45.0;
constexpr double kResultSettle = 0.5;

// Laps round the blocks south of the free-mode start.
const std::vector<engine::Vector3> kFreeRound{{50, 0, -150}, {150, 0, -150}, {150, 0, -50},
                                              {50, 0, -50},  {-50, 0, -50},  {-50, 0, -150}};

bool shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

double sessionTime() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

SessionPlan::SessionPlan(HeadlessOptions chosen, const content::GameContent& content)
    : options(std::move(chosen)) {
    const auto& vehicle = content.town.vehicles.at(static_cast<std::size_t>(options.vehicle));
    vehicleName = vehicle.name;
    if (!options.free)
        timeLimit = content.levels.at(static_cast<std::size_t>(options.level - 1)).timeLimit;
}

GameSession::GameSession(engine::Engine& engine, const engine::StandInServices& services,
                         SessionPlan plan)
    : engine_(engine),
      plan_(std::move(plan)),
      timeline_(services.analytics, services.toast),
      result_(services.toast, services.application, plan_.options.autoplay) {
    if (plan_.options.orderVehicle) phone_.emplace(*plan_.options.orderVehicle, services.toast);
}

int GameSession::run() {
    if (!plan_.options.timelineFile.empty() && !timeline_.writeTo(plan_.options.timelineFile)) {
        fmt::print(stderr, "drive-game: cannot write the timeline file '{}'\n",
                   plan_.options.timelineFile);
        return 1;
    }
    timeline_.start(sessionDetails());
    // The menu stays up a moment, as it is on its way to a player.
    if (!bootToMenu() || !settle(kMenuSettle)) {
        if (!stopSignal()) return 1;
        fmt::print("drive-game: stopped during the boot\n");
        return 128 + stopSignal();
    }
    if (!storeChoices()) return 1;
    const int coinsBefore = PrefsManager::GetCoinsValue();
    const double start = engine::Time::time();
    const Result result = play();
    printSummary(result, engine::Time::time() - start, coinsBefore);
    // A timeline that lost lines is an error, unless the run was stopped.
    const bool recorded = timeline_.close();
    switch (result) {
        case Result::Failed:
        case Result::Unfinished:
            return recorded ? 3 : 1;
        case Result::Stopped:
            return 128 + stopSignal();
        default:
            return recorded ? 0 : 1;
    }
}

content::MediationFactory GameSession::mediation() {
    return [](engine::GameObject& object) -> Fennwick_Mediation::Fennwick_Admob& {
        return object.addComponent<Fennwick_Mediation::Fennwick_Admob>();
    };
}

// The timeline is written before the scene line is printed, so whoever sees a
// scene line on the output finds the timeline on disk up to that frame.
bool GameSession::frame() {
    if (phone_) phone_->poll(sessionTime());
    if (plan_.options.autoplay) pilot_.drive();
    result_.poll(sessionTime());
    engine_.advance(kFrame);
    timeline_.poll();
    transitions_.poll();
    return stopSignal() == 0;
}

bool GameSession::settle(double seconds) {
    const double until = sessionTime() + seconds;
    while (sessionTime() < until) {
        if (!frame()) return false;
    }
    return true;
}

bool GameSession::bootToMenu() {
    engine::scenes::loadAsync(content::IntroBuildIndex);
    while (sessionTime() < kBootLimit) {
        if (!frame()) return false;
        if (engine::scenes::active().name() == content::MenuScene) return true;
    }
    fmt::print(stderr, "drive-game: the boot did not reach the menu in {:.0f} s\n", kBootLimit);
    return false;
}

// What the menu's level selection and garage store before loading the gameplay scene.
bool GameSession::storeChoices() const {
    const HeadlessOptions& options = plan_.options;
    if (!vehicleUnlocked(plan_)) return false;
    PrefsManager::SetGameMode(options.free ? PrefsManager::FreeModeValue
                                           : PrefsManager::LevelModeValue);
    PrefsManager::SetLevelMode(0);
    PrefsManager::SetCurrentLevel(options.level);
    PrefsManager::SetSelectedPlayerValue(options.vehicle);
    engine::scenes::loadAsync(content::GamePlayScene);
    return true;
}

bool GameSession::settleResult() {
    const double until = sessionTime() + kResultLimit;
    while (!result_.settled() && sessionTime() < until) {
        if (!frame()) return false;
    }
    return settle(kResultSettle);
}

std::optional<GameSession::Result> GameSession::outcome() const {
    const UiManagerObject* hud = UiManagerObject::instance.get();
    if (!hud) return std::nullopt;
    if (shown(hud->Complete)) return Result::Complete;
    if (shown(hud->Fail)) return Result::Failed;
    return std::nullopt;
}

// Free mode ends only on its time or a failure (the lake fails it too).
GameSession::Result GameSession::play() {
    const double start = sessionTime();
    const double limit = plan_.options.seconds.value_or(
        plan_.options.free ? kFreeSeconds : plan_.timeLimit + kLevelGrace);
    while (sessionTime() - start < limit) {
        if (!frame()) return Result::Stopped;
        if (const std::optional<Result> result = outcome()) {
            return settleResult() ? *result : Result::Stopped;
        }
    }
    return plan_.options.free ? Result::Finished : Result::Unfinished;
}

nlohmann::json GameSession::sessionDetails() const {
    const HeadlessOptions& options = plan_.options;
    nlohmann::json details{{"mode", options.free ? "free" : "level"},
                           {"vehicle", options.vehicle},
                           {"vehicleName", plan_.vehicleName},
                           {"seed", options.seed},
                           {"autoplay", options.autoplay}};
    if (!options.free) {
        details["level"] = options.level;
        details["timeLimit"] = plan_.timeLimit;
    }
    return details;
}

void GameSession::printSummary(Result result, double playedSeconds, int coinsBefore) {
    static constexpr const char* kResults[] = {"complete", "failed", "unfinished", "finished",
                                               "stopped"};
    const int coinsAfter = PrefsManager::GetCoinsValue();
    const AdTally& ads = timeline_.ads();
    timeline_.finish({{"result", kResults[static_cast<int>(result)]},
                      {"played", fmt::format("{:.3f}", playedSeconds)},
                      {"coinsBefore", coinsBefore},
                      {"coinsAfter", coinsAfter},
                      {"drifts", timeline_.bankedDrifts()},
                      {"adRequests", ads.requested},
                      {"adShown", ads.shown},
                      {"rewardsGranted", ads.rewardsGranted}});
    const std::string what = plan_.options.free ? std::string("free mode")
                                                : fmt::format("level {}", plan_.options.level);
    fmt::print("drive-game: {} {} after {:.1f} s of game time in vehicle {} ({})\n", what,
               kResults[static_cast<int>(result)], playedSeconds, plan_.options.vehicle,
               plan_.vehicleName);
    fmt::print(
        "drive-game: coins {} -> {}, drifts banked {}, ads requested {}, shown {}, rewards "
        "granted {}\n",
        coinsBefore, coinsAfter, timeline_.bankedDrifts(), ads.requested, ads.shown,
        ads.rewardsGranted);
}
