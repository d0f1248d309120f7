#pragma once

#include "app/headless.h"
#include "content/game_content.h"

// Reads the level data and checks the command line's level and vehicle
// against it, saying what is wrong in one line. Returns 0 and fills `content`,
// or the exit code: 1 for a faulty data file, 2 for a choice out of range.
int loadSessionContent(const HeadlessOptions& options, content::GameContent& content);
