#include "app/window_controls.h"

#include "app/quick_start.h"

std::vector<engine::Shortcut> windowShortcuts() {
    using Action = engine::Shortcut::Action;
    return {
        {Action::Hold, {"Space"}, {"x"}, {"HandbrakeButton"}},
        {Action::Tap, {"F", "E"}, {"a"}, {"GetInButton", "GetOutButton"}},
        {Action::Tap, {"Escape"}, {"start"}, {"PauseButton", "Pause/ResumeButton"}},
        {Action::Tap, {"N"}, {"y"}, {"NitroButton"}},
        {Action::Tap,
         {"Return", "Keypad Enter"},
         {"b"},
         {QuickStart::kPlayButton, "Complete/NextButton", "Fail/RestartButton"}},
    };
}
