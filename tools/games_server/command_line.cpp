// Parsing of quorvane-games' arguments.
#include "games_server/command_line.h"

#include <string>

namespace qv::gamesserver {

// Turns the argument list into a CommandLine, or stops at the first bad argument with the reason
// in `error`. Each argument is offered to the shared server options first, and only what those
// leave is matched against the options named here. The database check and the default key file
// wait until the loop is done, so options may stand in any order.
const char* const kUsage =
    "usage: quorvane-games --db FILE [--key-file FILE] [--account NAME]... [server options]\n"
    "Keeps accounts, sessions, leaderboards and saved games in the SQLite database FILE and\n"
    "serves them on http://127.0.0.1:PORT, printing \"listening on http://127.0.0.1:PORT\" first.\n"
    "  --key-file FILE      the device key that signing in needs (default: FILE.key beside the\n"
    "                       database; created owner-only when missing)\n"
    "  --account NAME       an account offered in the account chooser, created when missing\n";

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    auto fail = [&](std::string why) -> std::optional<CommandLine> {
        *error = std::move(why);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string why;
        // `continue` goes on to the next argument; `break` leaves only the switch, so the code
        // below tries the argument.
        switch (faultserver::takeServerOption(args, i, cl.options, cl.quiet, &why)) {
            case faultserver::OptionTaken::Taken: continue;
            case faultserver::OptionTaken::Bad: return fail(why);
            case faultserver::OptionTaken::NotMine: break;
        }
        const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--db" || arg == "--key-file" || arg == "--account") {
            if (!value || value->empty()) return fail(arg + " wants a value");
            // Steps over the value, or the next round would read it as an argument.
            ++i;
            if (arg == "--db") cl.options.database = *value;
            if (arg == "--key-file") cl.options.keyFile = *value;
            if (arg == "--account") {
                // Bytes, not characters: 20 two-byte letters already fill it.
                if (value->size() > 40) return fail("an account name has at most 40 bytes");
                cl.options.accounts.push_back(*value);
            }
        } else {
            return fail("unknown argument \"" + arg + "\"");
        }
    }
    if (cl.options.database.empty() && !cl.help) return fail("no database (--db FILE)");
    // Appended, not substituted: games.db gives games.db.key.
    if (cl.options.keyFile.empty()) cl.options.keyFile = cl.options.database.string() + ".key";
    return cl;
}

}  // namespace qv::gamesserver
