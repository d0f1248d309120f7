#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/game_content.h"

namespace content {

// A data file that is missing, is not JSON, lacks a field the game needs or
// holds a value outside its range.
class DataError : public std::runtime_error {
  public:
    DataError(const std::filesystem::path& file, const std::string& field,
              const std::string& problem);
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_;
    std::string field_;
};

inline constexpr const char* kTownFile = "town.json";
inline constexpr const char* kLevelsFile = "levels.json";

// The folder of the shipped data files; DRIVE_GAME_CONTENT_DIR overrides it.
std::filesystem::path contentFolder();

// Reads the town and the levels of list 0 from a folder; throws DataError.
GameContent loadGameContent(const std::filesystem::path& folder);
// The same readers over a file's text; `file` only names it in faults.
TownData townFromText(const std::filesystem::path& file, std::string_view text);
std::vector<LevelData> levelsFromText(const std::filesystem::path& file, std::string_view text);

}  // namespace content
