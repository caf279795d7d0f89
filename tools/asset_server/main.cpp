// quorvane-assets: serves a directory on 127.0.0.1 with fault injection for tests and local
// play. Prints "listening on http://127.0.0.1:PORT" as its first line; stops on SIGTERM/SIGINT.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>

#include "asset_server/asset_server.h"
#include "asset_server/command_line.h"

int main(int argc, char** argv) {
    using namespace qv::assetserver;
    std::string error;
    auto cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!cl) {
        std::cerr << "quorvane-assets: " << error << "\n" << kUsage;
        return 2;
    }
    if (cl->help) {
        std::cout << kUsage;
        return 0;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(cl->options.root, ec)) {
        std::cerr << "quorvane-assets: " << cl->options.root << " is not a directory\n";
        return 2;
    }
    if (!cl->quiet) cl->options.log = [](const std::string& line) { std::cerr << line << "\n"; };

    // Block the stop signals in every thread; one thread takes them with sigwait, so the
    // shutdown runs as ordinary code rather than inside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a client hanging up is no reason to die

    AssetServer server(std::move(cl->options));
    if (!server.bind(&error)) {
        std::cerr << "quorvane-assets: " << error << "\n";
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%d\n", server.port());
    std::fflush(stdout);

    std::thread signalWaiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    const bool served = server.run();
    // run() may also end on its own (a failed listen): wake the waiter so it can finish.
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    return served ? 0 : 1;
}
