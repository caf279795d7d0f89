// A child process for the save tests, joined to the parent by a pipe: the child runs a
// function with the pipe's write end and exits; the parent keeps the read end.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace qv::testing {

struct ForkedChild {
    pid_t pid = -1;
    int readFd = -1;
};

// nullopt when the pipe or the fork failed. The child never returns from here.
inline std::optional<ForkedChild> forkWithPipe(const std::function<void(int writeFd)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    return ForkedChild{pid, fds[0]};
}

}  // namespace qv::testing
