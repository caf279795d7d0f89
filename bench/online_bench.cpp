// The online services' costs on the game's thread and the server: logging one analytics
// event to the bounded JSON-lines log (rotation included), and one revision-checked save of a
// 20 KB saved game in quorvane-games' SQLite store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "games_server/games_store.h"
#include "platform/analytics/json_lines_sink.h"

namespace qv::bench {
namespace {

std::filesystem::path freshDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

void BM_AnalyticsLogEvent(benchmark::State& state) {
    const auto dir = freshDir();
    time::Scheduler clock;
    analytics::JsonLinesAnalyticsSink sink(dir, clock);
    const analytics::AnalyticsEvent e{"LEVEL_START", {{analytics::kLevelName, "12"}, {analytics::kContentType, "LEVEL_STARTED"}}};
    for (auto _ : state) sink.logEvent(e);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsLogEvent);

void BM_SavedGameSave20KB(benchmark::State& state) {
    const auto dir = freshDir();
    std::string error;
    auto store = gamesserver::GamesStore::open(dir / "games.db", &error);
    const auto account = store->ensureAccount("Ada");
    store->createSnapshot(account->id, "quorSaveFile");
    const std::vector<std::uint8_t> data(20000, 'x');
    std::int64_t revision = 0;
    for (auto _ : state) {
        std::int64_t next = 0;
        store->saveSnapshot(account->id, "quorSaveFile", revision, "Saved game of quorvane", data, &next);
        revision = next;
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavedGameSave20KB);

}  // namespace
}  // namespace qv::bench
