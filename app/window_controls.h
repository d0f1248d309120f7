#pragma once

#include <vector>

#include "runtime/window/device_input.h"

// The keys and pad buttons that work the game's on-screen controls in the
// window (W A S D, the arrows and the pad's sticks and triggers reach the
// driving buttons' keyboard mirror and the walking joystick by themselves):
//   Space / pad X        handbrake, held
//   F or E / pad A       get in, get out
//   N / pad Y            nitrous
//   Enter / pad B        Next after a level, Restart after a failed one; in the
//                        menu Play, Drive and Levels
//   Escape / pad Start   pause, resume; in the menu back (a dialog, a screen,
//                        then the quit dialog)
std::vector<engine::Shortcut> windowShortcuts();
