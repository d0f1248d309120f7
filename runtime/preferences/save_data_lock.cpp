/*
 * Holds a non-blocking flock for as long as its descriptor stays open. The locked file also
 * carries the holder's process id as text, which a refused process reads to say who is in the way.
 * The lock belongs to the open file and not to its name, so guardsItsPath() has to be asked
 * whether the two still agree.
 */
#include "runtime/preferences/save_data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace engine {
namespace {

// The file can be empty for a moment, between the holder's lock and its writeHolder(); the answer
// then names no id.
std::string readHolder(int fd) {
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    return n > 0 ? "process " + std::string(buffer, static_cast<std::size_t>(n)) : "a process";
}

void writeHolder(int fd) {
    const std::string pid = std::to_string(getpid());
    // Emptied first, or a shorter id would keep the end of a longer one: 512 written over 40213
    // would read 51213.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

SaveDataLock::Result SaveDataLock::acquire(const std::filesystem::path& file, std::string& detail) {
    // Two descriptors of one file exclude each other under flock even within a process, so an old
    // lock kept here could refuse its own owner.
    release();
    // Non-blocking, so a named pipe in its place cannot stall the game.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        detail = std::strerror(errno);
        return Result::Failed;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        detail = file.filename().string() + " is not a regular file";
        ::close(fd);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept because readHolder() and close() may change errno.
        const int error = errno;
        detail = error == EWOULDBLOCK ? readHolder(fd) : std::strerror(error);
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    writeHolder(fd);
    fd_ = fd;
    file_ = file;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    return Result::Acquired;
}

void SaveDataLock::release() {
    // Closing the descriptor drops the lock. The file stays: removing it would let two processes
    // hold locks on different files at the same path.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool SaveDataLock::guardsItsPath() const {
    struct stat held {
    }, atPath{};
    // fstat() sees the open file and stat() whatever the path leads to now. The open descriptor
    // keeps a deleted file's inode in use, so a new file cannot be mistaken for it.
    return fd_ >= 0 && fstat(fd_, &held) == 0 && stat(file_.c_str(), &atPath) == 0 &&
           held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino;
}

void SaveDataLock::swap(SaveDataLock& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(file_, other.file_);
    std::swap(device_, other.device_);
    std::swap(inode_, other.inode_);
}

}  // namespace engine
