#pragma once

#include <string>

#include "app/autopilot.h"
#include "app/game_session.h"
#include "app/menu_driver.h"
#include "app/scene_transitions.h"

namespace engine {
class Engine;
class DesktopRuntime;
}  // namespace engine

struct WindowOptions {
    // Save a PNG of the last frame here; empty: none.
    std::string screenshotFile;
    // Stop after this many frames; 0: when the player closes the window.
    int frames = 0;
};

// The game in the window: the boot screens, the menu, the gameplay scene with
// its HUD, and back, for as long as the player likes. With autoplay our driver
// plays: it works the menu's buttons to the plan's vehicle and level, drives
// every level and goes on with Next (or Restart after a failed level) a few
// seconds after the result.
class WindowSession {
  public:
    // On a virtual clock every frame is 1/60 s of game time (tests); else the
    // engine runs on the real clock. The game's scenes are registered after,
    // with the headless session's mediation (the ad package over the simulated
    // network); the first step loads the intro.
    WindowSession(engine::Engine& engine, engine::DesktopRuntime& runtime, SessionPlan plan,
                  bool virtualClock);

    // One frame: the player's input, our driver, the game, the picture (not
    // yet shown). False once the player closed the window or the game quit.
    bool step();
    // Shows the frame step() drew.
    void present();
    // Steps and presents until the end; the process exit code.
    int run(const WindowOptions& options);

  private:
    void goOnAfterResult();

    engine::Engine& engine_;
    engine::DesktopRuntime& runtime_;
    SessionPlan plan_;
    bool virtualClock_;
    bool booted_ = false;
    SceneTransitions transitions_;
    Autopilot pilot_;
    MenuDriver menu_;
    double resultSince_ = -1.0;
};
