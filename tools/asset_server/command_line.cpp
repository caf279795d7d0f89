// Parsing of quorvane-assets' arguments.
#include "asset_server/command_line.h"

#include <charconv>

namespace qv::assetserver {

const char* const kUsage =
    "usage: quorvane-assets [--root] DIR [--port N] [--fault PATTERN=MODE]...\n"
    "                       [--control FILE] [--slow-chunk BYTES] [--slow-pause MS] [--quiet]\n"
    "Serves DIR on http://127.0.0.1:N (N = 0 or absent: any free port) and prints\n"
    "\"listening on http://127.0.0.1:PORT\" first. MODE: 404, 500, stall, half, slow, nolength,\n"
    "none. PATTERN is a glob over the path without its leading '/'. The control file holds one\n"
    "PATTERN=MODE a line and is re-read when it changes; its rules come before --fault ones.\n";

namespace {

bool parseNumber(const std::string& text, long long min, long long max, long long* out) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    *out = value;
    return true;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    bool haveRoot = false;
    auto fail = [&](std::string why) -> std::optional<CommandLine> {
        *error = std::move(why);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--quiet") {
            cl.quiet = true;
        } else if (arg == "--port") {
            const auto* v = value();
            if (!v || !parseNumber(*v, 0, 65535, &number)) return fail("--port wants a number 0..65535");
            cl.options.port = static_cast<int>(number);
        } else if (arg == "--fault") {
            const auto* v = value();
            if (!v) return fail("--fault wants PATTERN=MODE");
            std::string why;
            auto rule = parseFaultRule(*v, &why);
            if (!rule) return fail("--fault: " + why);
            cl.options.faults.push_back(std::move(*rule));
        } else if (arg == "--control") {
            const auto* v = value();
            if (!v) return fail("--control wants a file");
            cl.options.controlFile = *v;
        } else if (arg == "--slow-chunk") {
            const auto* v = value();
            if (!v || !parseNumber(*v, 1, 1 << 24, &number)) return fail("--slow-chunk wants a byte count");
            cl.options.slowChunkBytes = static_cast<std::size_t>(number);
        } else if (arg == "--slow-pause") {
            const auto* v = value();
            if (!v || !parseNumber(*v, 0, 60000, &number)) return fail("--slow-pause wants milliseconds");
            cl.options.slowPauseMs = static_cast<int>(number);
        } else if (arg == "--root" || (!arg.starts_with("-") && !haveRoot)) {
            const std::string* v = arg == "--root" ? value() : &arg;
            if (!v || haveRoot) return fail("one directory to serve, please");
            cl.options.root = *v;
            haveRoot = true;
        } else {
            return fail("unknown argument \"" + arg + "\"");
        }
    }
    if (!haveRoot && !cl.help) return fail("no directory to serve");
    return cl;
}

}  // namespace qv::assetserver
