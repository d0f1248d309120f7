#pragma once

#include <optional>
#include <string>

#include "app/autopilot.h"
#include "app/headless.h"
#include "app/phone_order.h"
#include "app/result_panel_player.h"
#include "app/scene_transitions.h"
#include "app/session_timeline.h"
#include "content/game_content.h"
#include "content/mediation_data.h"

namespace engine {
class Engine;
class StandInServices;
}  // namespace engine
namespace Fennwick_Mediation {
class Fennwick_Admob;
}

// What a headless session plays, taken from the options and the level data.
struct SessionPlan {
    SessionPlan(HeadlessOptions chosen, const content::GameContent& content);

    HeadlessOptions options;
    std::string vehicleName;
    int timeLimit = 0;  // seconds, level mode
};

// One headless session: the boot to the menu, the menu's hand-off through the
// stored choices, then the gameplay scene until the level ends (and its result
// panel has paid, our autopilot doubling the reward when it can) or the time is up.
class GameSession {
  public:
    GameSession(engine::Engine& engine, const engine::StandInServices& services, SessionPlan plan);

    // The process exit code.
    int run();
    // What the splash places as the mediation controller: the ad package itself.
    static content::MediationFactory mediation();

  private:
    enum class Result { Complete, Failed, Unfinished, Finished, Stopped };

    bool bootToMenu();
    bool storeChoices() const;
    Result play();
    std::optional<Result> outcome() const;
    // Runs one frame; false once a stop signal has come.
    bool frame();
    // Frames until `seconds` of session time have passed or a stop signal comes.
    bool settle(double seconds);
    // Frames while the result panel counts up and its player settles, then a moment more.
    bool settleResult();
    // The timeline's "session" line: what this session plays.
    nlohmann::json sessionDetails() const;
    // Prints the summary and puts it on the timeline.
    void printSummary(Result result, double playedSeconds, int coinsBefore);

    engine::Engine& engine_;
    SessionPlan plan_;
    SceneTransitions transitions_;
    SessionTimeline timeline_;
    Autopilot pilot_;
    std::optional<PhoneOrder> phone_;
    ResultPanelPlayer result_;
};
