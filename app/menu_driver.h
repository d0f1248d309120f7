#pragma once

#include <string>

// Our driver at the menu: it taps the menu's own buttons a moment apart, as a
// player would, from the main menu to the level: the day's reward closed if it
// shows, Play, the garage's arrows to the vehicle, Drive, then Free ride, or
// Levels and the level's button. A button that does not show
// within a few seconds stops it with one line, and the menu is the player's.
// It starts over whenever a new menu scene comes up.
class MenuDriver {
  public:
    // Level 0: free mode.
    MenuDriver(int vehicle, int level) : vehicle_(vehicle), level_(level) {}

    // Once a frame, before the frame runs.
    void drive();

  private:
    enum class Step { Play, Vehicle, Drive, Levels, Level, Done };
    // The button this step taps now, or empty while it waits.
    std::string buttonFor(Step step) const;
    void tapped();

    int vehicle_;
    int level_;
    const void* menu_ = nullptr;
    Step step_ = Step::Done;
    double since_ = 0.0;
};
