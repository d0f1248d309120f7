#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// Reads one environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The folder that holds the save data, first found of: `option` (the command
// line's --data-dir), $DRIVE_GAME_DATA_DIR, $XDG_DATA_HOME/drive-game,
// $HOME/.local/share/drive-game. Empty values count as unset, and a relative
// XDG_DATA_HOME is ignored as the XDG rules ask. Empty when there is no HOME.
std::filesystem::path resolveDataFolder(std::string_view option);
std::filesystem::path resolveDataFolder(std::string_view option,
                                        const EnvironmentLookup& environment);

}  // namespace engine
