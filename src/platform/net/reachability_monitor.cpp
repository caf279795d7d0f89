// Probe loop of the reachability monitor.
#include "platform/net/reachability_monitor.h"

namespace qv::net {

ReachabilityMonitor::ReachabilityMonitor(time::Scheduler& scheduler, HttpService& http, std::string url,
                                         ReachabilityOptions options, Listener listener)
    : scheduler_(scheduler),
      http_(http),
      url_(std::move(url)),
      options_(options),
      listener_(std::move(listener)) {}

void ReachabilityMonitor::start() {
    if (running_) return;
    running_ = true;
    known_.reset();
    probe();
}

void ReachabilityMonitor::stop() {
    running_ = false;
    probe_.cancel();
    scheduler_.cancel(probeTimeout_);
    scheduler_.cancel(nextProbe_);
    probeTimeout_ = nextProbe_ = 0;
}

void ReachabilityMonitor::probe() {
    nextProbe_ = 0;
    HttpOptions options;
    options.method = options_.method;
    options.connectTimeoutMs = options_.connectTimeoutMs;
    options.maxBytes = 64 * 1024;  // a probe wants an answer, not a download
    options.followRedirects = false;  // a redirect is an answer too
    HttpCallbacks callbacks;
    callbacks.onComplete = [this](HttpResponse) { settle(true); };
    callbacks.onError = [this](const HttpError& error) {
        // Too large still means the server answered.
        settle(error.kind == HttpErrorKind::TooLarge);
    };
    probe_ = http_.get(url_, std::move(options), std::move(callbacks));
    probeTimeout_ = scheduler_.callAfter(options_.probeTimeoutMs, [this] {
        probeTimeout_ = 0;
        probe_.cancel();
        settle(false);
    });
}

void ReachabilityMonitor::settle(bool available) {
    scheduler_.cancel(probeTimeout_);
    probeTimeout_ = 0;
    probe_.detach();  // it has ended (or was just cancelled); nothing more will come from it
    if (!running_) return;
    nextProbe_ = scheduler_.callAfter(options_.intervalMs, [this] { probe(); });
    if (known_ != available) {
        known_ = available;
        // Last: the listener may stop the monitor or even start it again.
        if (listener_) listener_(available);
    }
}

}  // namespace qv::net
