// Parses the quorvane command line.
#include "app/command_line.h"

namespace qv::app {

// Turns the arguments, without the program name, into Options in one pass from left to right.
// Flags set a boolean, and the other options take the argument after them as their value. The
// first unknown option or missing value ends the parse with an error; a repeated option overwrites
// its earlier value.
Result<Options> parseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) -> bool {
            // An empty argument counts as missing, because an empty string in Options means the
            // option was not given.
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            // Moves the loop's own index, so the value is not read again as an option: "--config"
            // at 0 takes 1, and the loop goes on at 2.
            into = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return Result<Options>::fail("--data-dir needs a directory");
        } else if (a == "--config") {
            if (!value(o.configFile)) return Result<Options>::fail("--config needs a file");
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return Result<Options>::fail("--script needs a file");
        } else {
            return Result<Options>::fail("unknown option: " + a);
        }
    }
    return Result<Options>::ok(std::move(o));
}

std::string usageText() {
    return "Usage: quorvane [options]\n"
           "  --headless         run without a window, on the virtual clock\n"
           "  --data-dir DIR     private storage (default $XDG_DATA_HOME/quorvane)\n"
           "  --config FILE      JSON that overrides the built-in configuration\n"
           "  --script FILE      run an automation script on the virtual clock (in a window\n"
           "                     unless --headless); exit 0 when every line held, 1 otherwise\n"
           "  --version          print the version\n"
           "  --help             this text\n";
}

}  // namespace qv::app
