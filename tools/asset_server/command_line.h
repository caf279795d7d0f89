// The command line of quorvane-assets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "asset_server/asset_server.h"

namespace qv::assetserver {

struct CommandLine {
    AssetServerOptions options;
    bool quiet = false;
    bool help = false;
};

// nullopt, with the reason in `error`, for a malformed command line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error);

extern const char* const kUsage;

}  // namespace qv::assetserver
