#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/game_content.h"

namespace content {

// A data file that is missing, is not JSON or lacks a field the game needs.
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
inline constexpr const char* kMenuFile = "menu.json";

// The folder of the shipped data files: $DRIVE_GAME_CONTENT_DIR when set, else
// the game's data folder beside the running program's (share/drive-game next
// to bin/, in an install and in the build tree alike).
std::filesystem::path contentFolder();

// Reads the town, the levels of list 0, the menu and the mediation data from a
// folder; throws DataError.
GameContent loadGameContent(const std::filesystem::path& folder);

}  // namespace content
