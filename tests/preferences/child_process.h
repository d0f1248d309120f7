#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace engine::testing {

// The exit code of a child process, or 128 + the signal that ended it.
inline int exitCodeOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `body` in a forked child (for faults that must not touch the test process,
// such as a file-size limit) and returns its exit code.
inline int runInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return exitCodeOf(pid);
}

}  // namespace engine::testing
