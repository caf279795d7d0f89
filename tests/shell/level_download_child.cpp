// qv-level-download-child BASE DIR: downloads the levels 2 to 6 from BASE into the private
// storage DIR over and over, through the game's own download and cache, each time after
// deleting the cached copy, and prints "cached N" after each one. The kill test strikes it
// at random moments.
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/net/http_client.h"
#include "level/level_behaviours.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"
#include "shell/level_download.h"

int main(int argc, char** argv) {
    using namespace qv;
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv-level-download-child BASE DIR\n");
        return 2;
    }
    time::Scheduler scheduler;
    net::HttpClient http(scheduler);
    storage::PrivateStorage storage(argv[2]);
    packages::BehaviourRegistry behaviours;
    level::registerLevelBehaviours(behaviours);
    shell::LevelCache cache(storage, behaviours);
    shell::LevelDownload download(scheduler, http, cache);
    bool busy = false;
    download.setListener({{},
                          [&](int level, shell::LevelDownload::Source) {
                              std::printf("cached %d\n", level);
                              std::fflush(stdout);
                              busy = false;
                          },
                          [&](int level, const std::string& why) {
                              std::fprintf(stderr, "level %d failed: %s\n", level, why.c_str());
                              busy = false;
                          }});
    for (int round = 0;; ++round) {
        const int level = 2 + round % 5;
        cache.remove(level);
        busy = true;
        download.DownloadFile(level, argv[1], argv[1]);
        while (busy) {
            http.waitForActivity(5);
            scheduler.advanceBy(5);
        }
    }
}
