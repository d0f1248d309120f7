#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// Moves a damaged database and its "-wal" and "-shm" companions aside under one
// time-stamped name ("save-data.damaged-20250102T030405Z.sqlite", "...sqlite-wal"),
// so nothing is deleted and the set still opens together for a post-mortem.
// Returns the new path of the database, or an empty path with `error` set.
std::filesystem::path moveDamagedAside(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point now,
                                       std::string& error);

}  // namespace engine
