#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// The first page of a database of `pageCount` pages of `pageSize` bytes that
// neither the file nor its write-ahead log ("-wal") holds whole, or 0 when
// every page is there. SQLite reads the part of a page past the end of a file
// as zeros, so a save cut short inside its last page would otherwise pass every
// check with bytes of its values turned to zero. Pages missing from the file
// are no fault while the log holds them: a checkpoint cut short by a full disk
// leaves just that.
std::uint32_t firstMissingPage(const std::filesystem::path& file, std::uint32_t pageSize,
                               std::uint32_t pageCount);

}  // namespace engine
