// The options of the quorvane executable.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"

namespace qv::app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;     // empty: the default private directory
    std::string configFile;  // empty: built-in configuration only
    std::string scriptFile;  // empty: no automation
};

Result<Options> parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace qv::app
