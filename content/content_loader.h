#pragma once

#include <filesystem>

#include "content/data_reader.h"
#include "content/game_content.h"
#include "content/town_and_levels.h"

namespace content {

inline constexpr const char* kMenuFile = "menu.json";

// The folder of the shipped data files: $DRIVE_GAME_CONTENT_DIR when set, else
// the game's data folder beside the running program's (share/drive-game next
// to bin/, in an install and in the build tree alike).
std::filesystem::path contentFolder();

// Reads the town, the levels of list 0 and the mediation data from a folder;
// throws DataError.
GameContent loadGameContent(const std::filesystem::path& folder);

}  // namespace content
