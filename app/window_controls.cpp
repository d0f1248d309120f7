#include "app/window_controls.h"

std::vector<engine::Shortcut> windowShortcuts() {
    using Action = engine::Shortcut::Action;
    return {
        {Action::Hold, {"Space"}, {"x"}, {"HandbrakeButton"}},
        {Action::Tap, {"F", "E"}, {"a"}, {"GetInButton", "GetOutButton"}},
        {Action::Tap, {"N"}, {"y"}, {"NitroButton"}},
        // Forward: after a level, and the menu's way to one. The screens over
        // others come first, as only the top one's buttons are meant.
        {Action::Tap,
         {"Return", "Keypad Enter"},
         {"b"},
         {"Complete/NextButton", "Fail/RestartButton", "LevelModeButton", "PlayButton",
          "GarageButton"}},
        // Back: pause and resume in a level; in the menu the dialog, screen
        // or game is left.
        {Action::Tap,
         {"Escape"},
         {"start"},
         {"PauseButton", "Pause/ResumeButton", "NoButton", "SettingsBack", "DailyRewardClose",
          "ProfileClose", "NotCashClose", "CharacterNoCoinsClose", "RateLaterButton", "Levels0Back",
          "Levels1Back", "Levels2Back", "LevelSelectionBack", "GarageButtons/HomeButton",
          "CharacterHomeButton", "QuitButton"}},
    };
}
