// Parsing of quorvane-assets' arguments.
#include "asset_server/command_line.h"

namespace qv::assetserver {

// Turns the arguments into a CommandLine, or into a reason for refusing them. Each argument is
// offered first to the shared server's option parser, and what that does not know is tried here as
// --help or the directory. The first failure ends the parse.
const char* const kUsage =
    "usage: quorvane-assets [--root] DIR [--port N] [--fault PATTERN=MODE]...\n"
    "                       [--control FILE] [--slow-chunk BYTES] [--slow-pause MS] [--quiet]\n"
    "Serves DIR on http://127.0.0.1:N (N = 0 or absent: any free port) and prints\n"
    "\"listening on http://127.0.0.1:PORT\" first. MODE: 404, 500, stall, half, slow, nolength,\n"
    "none. PATTERN is a glob over the path without its leading '/'. The control file holds one\n"
    "PATTERN=MODE a line and is re-read when it changes; its rules come before --fault ones.\n";

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    bool haveRoot = false;
    auto fail = [&](std::string why) -> std::optional<CommandLine> {
        *error = std::move(why);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string why;
        switch (faultserver::takeServerOption(args, i, cl.options, cl.quiet, &why)) {
            case faultserver::OptionTaken::Taken: continue;
            case faultserver::OptionTaken::Bad: return fail(why);
            case faultserver::OptionTaken::NotMine: break;
        }
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--root" || (!arg.starts_with("-") && !haveRoot)) {
            // --root takes the next argument, while a bare word is itself the directory: in "site
            // --port 0", site becomes the root and --port uses up the 0.
            const std::string* v = arg == "--root" ? (i + 1 < args.size() ? &args[++i] : nullptr) : &arg;
            if (!v || haveRoot) return fail("one directory to serve, please");
            cl.options.root = *v;
            haveRoot = true;
        } else {
            // Once a directory is set, a further bare word lands here; a further --root fails
            // above.
            return fail("unknown argument \"" + arg + "\"");
        }
    }
    // --help lifts the need for a directory, but not the checks on the other arguments.
    if (!haveRoot && !cl.help) return fail("no directory to serve");
    return cl;
}

}  // namespace qv::assetserver
