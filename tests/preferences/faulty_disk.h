#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <limits>

namespace engine::testing {

// A disk for SQLite made of the platform's own file layer plus faults, in the
// way SQLite's own anomaly tests wrap theirs: a VFS that forwards every call to
// the default one and is the default while it lives, so the store under test
// opens its files through it unawares.
// - Free space: a write or a growth beyond it writes what fits and fails with
//   SQLITE_FULL, and the shared-memory index cannot grow (SQLITE_IOERR_SHMSIZE),
//   as on a full disk; shrinking and deleting files gives the space back.
// - An injected result code for every write, truncation and sync.
// - A kill (SIGKILL) at the n-th operation that changes a file: creating,
//   writing, truncating, syncing or deleting one (for a forked child).
// One at a time.
class FaultyDisk {
  public:
    static constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max() / 2;

    explicit FaultyDisk(std::int64_t freeBytes = kUnlimited);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void setFreeBytes(std::int64_t bytes) { free_ = bytes; }
    std::int64_t freeBytes() const { return free_; }
    // SQLITE_OK: no injected fault.
    void failChangesWith(int resultCode) { failWith_ = resultCode; }
    void killAtChange(int n) { killAt_ = n; }
    int changes() const { return changes_; }

    // For the forwarding functions.
    static FaultyDisk& current();
    // Counts a change and kills the process at the chosen one.
    void change();
    int injected() const { return failWith_; }
    // Takes `bytes` of free space; false (and nothing taken) when they do not fit.
    bool take(std::int64_t bytes);
    void giveBack(std::int64_t bytes) { free_ += bytes; }

  private:
    sqlite3_vfs* platform_ = nullptr;
    std::int64_t free_;
    int failWith_ = SQLITE_OK;
    int killAt_ = 0;
    int changes_ = 0;
};

}  // namespace engine::testing
