// Downloading a 2 MB level package from the local asset server on loopback, checking it with
// the package loader and caching it through the atomic write, as the level page does; and the
// longest main-loop step on the way (a step is one scheduler advance: the HTTP poll and every
// report it runs, the check and the start of the write), in wall-clock time and in the main
// thread's own CPU time (on a busy machine the first also counts the time others ran).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "asset_server/asset_server.h"
#include "bench_packages.h"
#include "platform/net/http_client.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"
#include "shell/level_download.h"

namespace qv::bench {
namespace {

// This thread's CPU time: a step's own work, without the time the system gave to others.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

void BM_DownloadLevelPackage2MB(benchmark::State& state) {
    const auto base = std::filesystem::temp_directory_path() / ("qv-bench-download-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base / "root" / "assets_new");
    std::filesystem::create_directories(base / "data");
    const std::vector<std::uint8_t> package = twoMegabytePackage("QGame5");
    std::ofstream(base / "root" / "assets_new" / "QGame5.qpk", std::ios::binary)
        .write(reinterpret_cast<const char*>(package.data()), static_cast<std::streamsize>(package.size()));

    assetserver::AssetServerOptions options;
    options.root = base / "root";
    assetserver::AssetServer server(options);
    if (!server.bind()) {
        state.SkipWithError("the asset server could not start");
        return;
    }
    std::thread serving([&] { server.run(); });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/assets_new/";

    time::Scheduler scheduler;
    net::HttpClient http(scheduler);
    storage::PrivateStorage storage(base / "data");
    packages::BehaviourRegistry behaviours;
    shell::LevelCache cache(storage, behaviours);
    shell::LevelDownload download(scheduler, http, cache);
    bool busy = false, failed = false;
    download.setListener({{}, [&](int, shell::LevelDownload::Source) { busy = false; },
                          [&](int, const std::string&) { busy = failed = true, busy = false; }});

    double longestStepMs = 0, longestStepCpuMs = 0;
    for (auto _ : state) {
        cache.remove(5);
        busy = true;
        download.DownloadFile(5, url, url);
        while (busy) {
            http.waitForActivity(5);  // the idle loop's wait for the network, between steps
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMs();
            scheduler.advanceBy(5);
            const std::chrono::duration<double, std::milli> step = std::chrono::steady_clock::now() - start;
            longestStepMs = std::max(longestStepMs, step.count());
            longestStepCpuMs = std::max(longestStepCpuMs, threadCpuMs() - cpuStart);
        }
        if (failed) break;
    }
    if (failed) state.SkipWithError("the download failed");
    state.counters["longest_step_ms"] = longestStepMs;
    state.counters["longest_step_cpu_ms"] = longestStepCpuMs;
    state.counters["bytes"] = double(package.size());
    server.stop();
    serving.join();
    std::filesystem::remove_all(base);
}
BENCHMARK(BM_DownloadLevelPackage2MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv::bench
