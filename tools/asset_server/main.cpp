// quorvane-assets: serves a directory on 127.0.0.1 with fault injection for tests and local
// play. Prints "listening on http://127.0.0.1:PORT" as its first line; stops on SIGTERM/SIGINT.
#include <filesystem>
#include <iostream>
#include <system_error>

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
    AssetServer server(std::move(cl->options));
    return qv::faultserver::serveUntilSignalled("quorvane-assets", server.server());
}
