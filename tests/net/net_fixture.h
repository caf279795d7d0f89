// The common set-up of the HTTP tests: a local asset server with a small text file and a
// larger binary one, a virtual-clock scheduler, an HTTP client and a pump.
#pragma once

#include <gtest/gtest.h>

#include "net/local_asset_server.h"
#include "net/request_recorder.h"
#include "platform/net/http_client.h"

namespace qv::testing {

inline std::string levelBytes() {
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

inline assetserver::AssetServerOptions quickSlowMode() {
    assetserver::AssetServerOptions options;
    options.slowChunkBytes = 8192;
    options.slowPauseMs = 5;
    return options;
}

class NetTest : public ::testing::Test {
protected:
    NetTest() : server(quickSlowMode()), client(scheduler), pump(scheduler, client) {
        server.addFile("small.txt", "hello, room\n");
        server.addFile("levels/QGame2.qpk", levelBytes());
    }

    // Starts a GET and pumps until it ends; the handle stays alive in `handle`.
    void fetch(const std::string& url, net::HttpOptions options = {}) {
        handle = client.get(url, std::move(options), recorder.callbacks());
        ASSERT_TRUE(pump.until([&] { return recorder.finished(); })) << "no end reported for " << url;
    }
    // After the end: a while more, to show nothing else arrives.
    void expectNothingMore() {
        const auto before = recorder.events.size();
        pump.idle(std::chrono::milliseconds(100));
        EXPECT_EQ(recorder.events.size(), before) << "events after the end";
        EXPECT_EQ(recorder.terminalEvents, 1);
        EXPECT_EQ(client.activeCount(), 0u);
    }

    LocalAssetServer server;
    time::Scheduler scheduler;
    net::HttpClient client;
    NetPump pump;
    RequestRecorder recorder;
    net::RequestHandle handle;
};

}  // namespace qv::testing
