#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/game_content.h"

namespace content {

inline constexpr const char* kTownFile = "town.json";
inline constexpr const char* kLevelsFile = "levels.json";

// The readers of the town's and the levels' data files. Every number is read
// against a range that fits a phone (the limits are listed in
// docs/content-and-autoplay.md); a fault throws DataError naming the file and
// the field.
TownData readTownFile(const std::filesystem::path& file);
std::vector<LevelData> readLevelsFile(const std::filesystem::path& file);
// The same readers over a file's text; `file` only names it in faults.
TownData townFromText(const std::filesystem::path& file, std::string_view text);
std::vector<LevelData> levelsFromText(const std::filesystem::path& file, std::string_view text);

}  // namespace content
