#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// The files SQLite keeps beside a database, which belong with it wherever it goes.
inline constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};
std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix);
// True when anything is at `path`, a dangling link included.
bool isPresent(const std::filesystem::path& path);
bool anyCompanionPresent(const std::filesystem::path& file);

// Moves a damaged database and whichever of its companions exist aside under
// one time-stamped name ("save-data.damaged-20250102T030405Z.sqlite",
// "...sqlite-wal"), so nothing is deleted and the set still opens together for
// a post-mortem. Works when only companions are left too. Safe against a crash
// at any point: the new name is noted in "<stem>.aside" (synced) before the
// first move and the note removed after the last, and finishSetAside() at the
// next start completes the moves a crash interrupted, so a database is never
// opened without its log. Returns the new path of the database, or an empty
// path with `error` set.
std::filesystem::path moveDamagedAside(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point now,
                                       std::string& error);

// Completes a set-aside of `file` that a crash interrupted, and names in
// `finished` where the set now lies (empty: there was none). False with `error`
// set when a move fails.
bool finishSetAside(const std::filesystem::path& file, std::filesystem::path& finished,
                    std::string& error);

// Makes the folder's entries (a new, renamed or removed file) survive a power cut.
void syncFolder(const std::filesystem::path& folder);

}  // namespace engine
