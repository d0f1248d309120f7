#pragma once

#include <vector>

#include "runtime/window/device_input.h"

// The keys and pad buttons that work the game's on-screen controls in the
// window (W A S D, the arrows and the pad's sticks and triggers reach the
// driving buttons' keyboard mirror and the walking joystick by themselves):
//   Space / pad X        handbrake, held
//   F or E / pad A       get in, get out
//   Escape / pad Start   pause, resume
//   N / pad Y            nitrous
//   Enter / pad B        Play on the start screen, Next after a level, Restart after a failed one
std::vector<engine::Shortcut> windowShortcuts();
