// Hand-made loopback peers for failures a well-behaved HTTP server never shows: one that
// answers a request with fixed bytes and then resets or closes the connection, and one
// whose accept queue is full so that new connections never complete.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace qv::testing {

inline int listenOnLoopback(int backlog, int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, backlog) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    *port = ntohs(addr.sin_port);
    return fd;
}

// A port on which nothing listens (bound once, then released).
inline int closedLoopbackPort() {
    int port = 0;
    const int fd = listenOnLoopback(1, &port);
    if (fd >= 0) ::close(fd);
    return port;
}

struct RawReply {
    int status = 0;
    std::string body;
};

// Sends `target` exactly as given (no normalising of "..", unlike curl) and reads the
// whole answer of a Connection: close request.
inline RawReply rawGet(int port, const std::string& target) {
    RawReply reply;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0) ::close(fd);
        return reply;
    }
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    (void)!::write(fd, request.data(), request.size());
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    if (answer.size() > 12 && answer.starts_with("HTTP/1.")) reply.status = std::stoi(answer.substr(9, 3));
    if (const auto end = answer.find("\r\n\r\n"); end != std::string::npos) reply.body = answer.substr(end + 4);
    return reply;
}

class ScriptedPeer {
public:
    enum class Ending { Reset, Close };

    ScriptedPeer(std::string reply, Ending ending) {
        listenFd_ = listenOnLoopback(4, &port_);
        thread_ = std::thread([this, reply = std::move(reply), ending] { serveOne(reply, ending); });
    }
    ~ScriptedPeer() {
        ::shutdown(listenFd_, SHUT_RDWR);  // wakes a pending accept
        thread_.join();
        ::close(listenFd_);
    }
    int port() const { return port_; }

private:
    void serveOne(const std::string& reply, Ending ending) {
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) return;
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        if (!reply.empty()) (void)!::write(fd, reply.data(), reply.size());
        if (ending == Ending::Reset) {
            const linger abortive{1, 0};  // close with RST instead of FIN
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        ::close(fd);
    }

    int listenFd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Listens with the smallest backlog and fills it, so the kernel drops further SYNs and a
// client's connect neither succeeds nor fails until its own timeout.
class UnansweredPeer {
public:
    UnansweredPeer() {
        listenFd_ = listenOnLoopback(0, &port_);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port_));
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fillers_.push_back(fd);
        }
        ::usleep(50000);  // let the handshakes that can complete complete
    }
    ~UnansweredPeer() {
        for (const int fd : fillers_) ::close(fd);
        ::close(listenFd_);
    }
    int port() const { return port_; }

private:
    int listenFd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace qv::testing
