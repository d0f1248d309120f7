/*
 * Compares the size of a database file with the number of pages it should have and looks for the
 * rest in its write-ahead log. The log is read only when the file is too short. Pages count from
 * 1, which leaves 0 free to mean that none is missing; 0 is also the answer when the file's size
 * cannot be read or the page size is 0.
 */
#include "runtime/preferences/missing_pages.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "runtime/preferences/damaged_file.h"

namespace engine {
namespace {

constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit tells the checksum byte order

// The log's header fields are big-endian on every machine: bytes 00 00 10 00 give 4096.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The pages that the log's committed frames of its current generation hold:
// frames of an older generation carry other salts, frames after the last
// commit are not part of the database.
std::vector<bool> pagesInLog(const std::filesystem::path& log, std::uint32_t pageSize,
                             std::uint32_t pageCount) {
    // One slot more than there are pages, so that a page number is its own index.
    std::vector<bool> held(pageCount + std::size_t{1}, false);
    // O_NONBLOCK keeps the open from waiting for a writer if a named pipe lies at this path.
    const int fd = ::open(log.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return held;
    std::array<unsigned char, kLogHeaderBytes> header{};
    if (pread(fd, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size()) &&
        (bigEndian(&header[0]) & ~1u) == kLogMagic && bigEndian(&header[8]) == pageSize) {
        std::vector<std::uint32_t> uncommitted;
        std::array<unsigned char, kFrameHeaderBytes> frame{};
        // A frame is its header plus one page: with 4096-byte pages they start at 32, 4152 and
        // 8272. A short read ends the walk.
        for (off_t at = kLogHeaderBytes;
             pread(fd, frame.data(), frame.size(), at) == static_cast<ssize_t>(frame.size());
             at += static_cast<off_t>(kFrameHeaderBytes + pageSize)) {
            // A new generation is written from the start of the log, so the first frame with other
            // salts ends the current one.
            if (bigEndian(&frame[8]) != bigEndian(&header[16]) ||
                bigEndian(&frame[12]) != bigEndian(&header[20])) {
                break;
            }
            uncommitted.push_back(bigEndian(&frame[0]));
            // This field is nonzero in a commit frame alone. Until one arrives the pages wait in
            // `uncommitted`, and a transaction without a commit never reaches `held`.
            if (bigEndian(&frame[4]) == 0) continue;
            for (const std::uint32_t page : uncommitted) {
                // A frame may name a page past the current end of the database, which would index
                // outside the vector.
                if (page <= pageCount) held[page] = true;
            }
            uncommitted.clear();
        }
    }
    ::close(fd);
    return held;
}

}  // namespace

std::uint32_t firstMissingPage(const std::filesystem::path& file, std::uint32_t pageSize,
                               std::uint32_t pageCount) {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (ec || pageSize == 0) return 0;
    // Rounded down, so a partial page counts as missing: 10000 bytes of 4096-byte pages hold 2
    // whole ones, and page 3 must be in the log.
    const std::uintmax_t wholePages = bytes / pageSize;
    if (wholePages >= pageCount) return 0;
    const std::vector<bool> logged = pagesInLog(withSuffix(file, "-wal"), pageSize, pageCount);
    for (auto page = static_cast<std::uint32_t>(wholePages) + 1; page <= pageCount; ++page) {
        if (!logged[page]) return page;
    }
    return 0;
}

}  // namespace engine
