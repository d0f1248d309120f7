#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace engine {

// An exclusive advisory lock on a file in the data folder, so that one process
// at a time writes the save data. The kernel drops it when the process ends,
// however it ends, so a killed game never leaves a stale lock behind.
class SaveDataLock {
  public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    SaveDataLock() = default;
    ~SaveDataLock() { release(); }
    SaveDataLock(const SaveDataLock&) = delete;
    SaveDataLock& operator=(const SaveDataLock&) = delete;

    // On HeldElsewhere, `detail` names the holder's process id; on Failed, the reason.
    Result acquire(const std::filesystem::path& file, std::string& detail);
    void release();
    // True while the locked file is still the one at its path: once the path is
    // removed or replaced, another process can lock a new file there.
    bool guardsItsPath() const;
    void swap(SaveDataLock& other) noexcept;

  private:
    int fd_ = -1;
    std::filesystem::path file_;
    // The locked file's identity, to compare with whatever is at its path now.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace engine
