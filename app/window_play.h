#pragma once

#include "app/headless.h"
#include "app/window_session.h"

// The game in a desktop window on the real clock, until the player closes it
// (or for the frames asked for, saving a screenshot of the last). Without a
// display or an OpenGL 3.3 context: one line saying why, exit code 1.
int runWindow(const HeadlessOptions& options, const WindowOptions& window);
