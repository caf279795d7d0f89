// The command line of quorvane-games.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games_server/games_server.h"

namespace qv::gamesserver {

struct CommandLine {
    GamesServerOptions options;
    bool quiet = false;
    bool help = false;
};

// nullopt, with the reason in `error`, for a malformed command line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error);

extern const char* const kUsage;

}  // namespace qv::gamesserver
