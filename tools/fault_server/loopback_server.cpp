// The shared HTTP server with its fault modes; see loopback_server.h.
#include "fault_server/loopback_server.h"

#include <httplib.h>
#include <pthread.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

namespace qv::faultserver {

// Runs an HTTP server on the loopback address and bends its answers by fault mode. A handler asks
// faultFor() for the mode, lets answerFault() settle the modes that need no content, and passes
// other bodies to sendBody(). Stalled and slow answers wait on wake_ and watch stopping_ under
// mutex_, so stop() can release them. Below the class, the option parser fills ServerOptions, and
// serveUntilSignalled() binds, announces the port and serves until a signal.
LoopbackServer::LoopbackServer(const ServerOptions& options)
    : options_(options),
      faults_(options_.faults, options_.controlFile, options_.log),
      server_(std::make_unique<httplib::Server>()) {
    // Stalled requests each hold a worker until the server stops; leave room for many.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Short, because stop() waits for idle keep-alive connections to time out.
    server_->set_keep_alive_timeout(1);
}

LoopbackServer::~LoopbackServer() { stop(); }

bool LoopbackServer::bind(std::string* error) {
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", options_.port)) {
        port_ = options_.port;
    } else {
        port_ = -1;
    }
    // A failed bind_to_any_port() returns a negative number, so both ways of binding meet in this
    // one test.
    if (port_ <= 0) {
        if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(options_.port);
        return false;
    }
    return true;
}

bool LoopbackServer::run() {
    {
        std::lock_guard lock(mutex_);
        // A stop() that came first wins: nothing is served and the result still counts as success.
        // Testing stopping_ and setting running_ under one lock leaves stop() no gap between them.
        if (stopping_) return true;
        running_ = true;
    }
    const bool served = server_->listen_after_bind();
    {
        std::lock_guard lock(mutex_);
        // Cleared even when listening failed, or a stop() waiting for the loop to come up would
        // wait forever.
        running_ = false;
    }
    wake_.notify_all();
    return served;
}

void LoopbackServer::stop() {
    std::unique_lock lock(mutex_);
    // Set before the server is stopped, so stalled and slow handlers give their workers back. It
    // is not reset, so a stopped object cannot serve again.
    stopping_ = true;
    wake_.notify_all();
    // httplib's stop() does nothing until its loop has started, so a stop that races with
    // run() waits for the loop to be up (or run() to have ended) before pulling the plug.
    while (running_ && !server_->is_running()) wake_.wait_for(lock, std::chrono::milliseconds(1));
    // Released first because run() and the waking handlers need this mutex to finish.
    lock.unlock();
    server_->stop();
}

bool LoopbackServer::pauseOrStop(int ms) {
    std::unique_lock lock(mutex_);
    // wait_for() returns the predicate's value, so a plain timeout gives false and a stop gives
    // true, at once if it came earlier.
    return wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void LoopbackServer::serveStall(httplib::Response& res) {
    {
        std::unique_lock lock(mutex_);
        // The predicate guards against spurious wakeups and lets a request that arrives after
        // stop() pass straight through.
        wake_.wait(lock, [this] { return stopping_; });
    }
    // Only reached while shutting down.
    res.status = 503;
    res.set_header("Connection", "close");
}

void LoopbackServer::log(const httplib::Request& req, int status, FaultMode fault) const {
    if (options_.log)
        options_.log(req.method + " " + req.path + " " + std::to_string(status) +
                     (fault == FaultMode::None ? "" : " " + std::string(faultModeName(fault))));
}

// True means res is complete and the caller must not add a body. None, Half, Slow and NoLength
// give false, and the caller goes on to find its content.
bool LoopbackServer::answerFault(FaultMode fault, httplib::Response& res) {
    switch (fault) {
        case FaultMode::NotFound:
            res.status = 404;
            res.set_content("not found\n", "text/plain");
            return true;
        case FaultMode::ServerError:
            res.status = 500;
            res.set_content("server error\n", "text/plain");
            return true;
        case FaultMode::Stall:
            serveStall(res);
            return true;
        default:
            return false;
    }
}

void LoopbackServer::sendBody(FaultMode fault, std::string body, const std::string& type, httplib::Response& res) {
    // Shared, because the content providers run after this function has returned and their
    // std::function wrapper must be copyable.
    auto content = std::make_shared<std::string>(std::move(body));
    switch (fault) {
        case FaultMode::Half:
            // Promise everything, deliver half, then fail the write so the server drops
            // the connection: the client sees a body shorter than its Content-Length.
            res.set_content_provider(content->size(), type,
                                     [content](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // For 10 bytes, half is 5: the call at offset 0 writes 5
                                         // bytes and returns false. A 1-byte body has half 0, so
                                         // nothing is written.
                                         const std::size_t half = content->size() / 2;
                                         if (offset < half) sink.write(content->data() + offset, half - offset);
                                         return false;
                                     });
            return;
        case FaultMode::Slow:
            res.set_content_provider(
                content->size(), type,
                [this, content](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // With 2500 bytes left and chunks of 1024, successive calls send 1024, 1024
                    // and 452.
                    const std::size_t n = std::min({length, options_.slowChunkBytes, content->size() - offset});
                    sink.write(content->data() + offset, n);
                    // The pause follows the write, and a stop during it returns false, which cuts
                    // the body short rather than holding up the shutdown.
                    return !pauseOrStop(options_.slowPauseMs);
                });
            return;
        case FaultMode::NoLength:
            res.set_chunked_content_provider(type, [content](std::size_t offset, httplib::DataSink& sink) {
                // A body of 40000 bytes goes out as 16384, 16384 and 7232, and done() is called
                // with the last piece. An empty body writes nothing and is done on the first call.
                const std::size_t n = std::min<std::size_t>(16384, content->size() - offset);
                if (n > 0) sink.write(content->data() + offset, n);
                if (offset + n >= content->size()) sink.done();
                return true;
            });
            return;
        default:
            res.set_content(*content, type);
            return;
    }
}

const char* const kServerOptionsUsage =
    "  --port N             listen on 127.0.0.1:N (0 or absent: any free port)\n"
    "  --fault PATTERN=MODE answer paths matching the glob PATTERN (without the leading '/')\n"
    "                       with MODE: 404, 500, stall, half, slow, nolength, none\n"
    "  --control FILE       PATTERN=MODE lines, re-read at every request, before --fault ones\n"
    "  --slow-chunk BYTES   --slow-pause MS   the pace of \"slow\" (1024 bytes, 20 ms)\n"
    "  --quiet              no line per request on stderr\n";

namespace {

// Accepts decimal text only if all of it is used and the value lies within min and max, both
// included. "80x", "" and numbers too large for long long fail, and out is then left alone.
bool parseNumber(const std::string& text, long long min, long long max, long long* out) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    *out = value;
    return true;
}

}  // namespace

// On Taken, i rests on the last argument used, so the caller's own ++i reaches the next one; on
// NotMine it has not moved. error must not be null, as Bad writes through it.
OptionTaken takeServerOption(const std::vector<std::string>& args, std::size_t& i, ServerOptions& options,
                             bool& quiet, std::string* error) {
    const std::string& arg = args[i];
    // Takes the next argument whatever it looks like: "--fault --quiet" reads --quiet as the rule,
    // which then fails for want of '='.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    auto bad = [&](std::string why) {
        *error = std::move(why);
        return OptionTaken::Bad;
    };
    long long number = 0;
    if (arg == "--quiet") {
        quiet = true;
    } else if (arg == "--port") {
        const auto* v = value();
        if (!v || !parseNumber(*v, 0, 65535, &number)) return bad("--port wants a number 0..65535");
        options.port = static_cast<int>(number);
    } else if (arg == "--fault") {
        const auto* v = value();
        if (!v) return bad("--fault wants PATTERN=MODE");
        std::string why;
        auto rule = parseFaultRule(*v, &why);
        if (!rule) return bad("--fault: " + why);
        // Repeated --fault options keep their order, so the earlier one wins when two patterns
        // match.
        options.faults.push_back(std::move(*rule));
    } else if (arg == "--control") {
        const auto* v = value();
        if (!v) return bad("--control wants a file");
        options.controlFile = *v;
    } else if (arg == "--slow-chunk") {
        const auto* v = value();
        // At least 1, since a chunk of 0 bytes would never move a slow body forward.
        if (!v || !parseNumber(*v, 1, 1 << 24, &number)) return bad("--slow-chunk wants a byte count");
        options.slowChunkBytes = static_cast<std::size_t>(number);
    } else if (arg == "--slow-pause") {
        const auto* v = value();
        if (!v || !parseNumber(*v, 0, 60000, &number)) return bad("--slow-pause wants milliseconds");
        options.slowPauseMs = static_cast<int>(number);
    } else {
        return OptionTaken::NotMine;
    }
    return OptionTaken::Taken;
}

int serveUntilSignalled(const char* program, LoopbackServer& server) {
    // Block the stop signals in every thread; one thread takes them with sigwait, so the
    // shutdown runs as ordinary code rather than inside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Must come before any thread is started: new threads inherit this mask, and a thread with the
    // signals unblocked could take one and end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a client hanging up is no reason to die

    std::string error;
    // Bound before the announcement, so the printed port is the real one even when 0 was asked
    // for.
    if (!server.bind(&error)) {
        std::cerr << program << ": " << error << "\n";
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%d\n", server.port());
    // stdout is usually fully buffered when it is a pipe, and a program waiting for this line
    // would not see it without the flush.
    std::fflush(stdout);

    std::thread signalWaiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    const bool served = server.run();
    // run() may also end on its own (a failed listen): wake the waiter so it can finish.
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    // The waiter uses stopSignals and server by reference, so it must end before this function
    // returns; a std::thread destroyed unjoined would also terminate the program.
    signalWaiter.join();
    return served ? 0 : 1;
}

}  // namespace qv::faultserver
