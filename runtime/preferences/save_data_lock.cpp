#include "runtime/preferences/save_data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

std::string readHolder(int fd) {
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    return n > 0 ? "process " + std::string(buffer, static_cast<std::size_t>(n)) : "a process";
}

void writeHolder(int fd) {
    const std::string pid = std::to_string(getpid());
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

SaveDataLock::Result SaveDataLock::acquire(const std::filesystem::path& file, std::string& detail) {
    release();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        detail = std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        detail = error == EWOULDBLOCK ? readHolder(fd) : std::strerror(error);
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    writeHolder(fd);
    fd_ = fd;
    return Result::Acquired;
}

void SaveDataLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
