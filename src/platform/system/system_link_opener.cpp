// Spawning the system's opener for one link.
#include "platform/system/system_link_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace qv::system {

SystemLinkOpener::SystemLinkOpener(std::string program) : program_(std::move(program)) {}

SystemLinkOpener::~SystemLinkOpener() { reapFinished(); }

void SystemLinkOpener::reapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;  // finished, or not ours any more
    });
}

bool SystemLinkOpener::open(std::string_view link) {
    reapFinished();
    if (!isOpenableLink(link)) return false;

    std::string program = program_;
    std::string argument(link);
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // Its own session, so a Ctrl+C in the game's terminal does not close the browser, and
    // the signals the game ignores or blocks back to normal for the opener.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    children_.push_back(pid);
    return true;
}

}  // namespace qv::system
