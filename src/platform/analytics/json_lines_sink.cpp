// The desktop's JSON-lines analytics log; see json_lines_sink.h.
#include "platform/analytics/json_lines_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace qv::analytics {
namespace {

// Cut to at most `max` bytes without splitting a UTF-8 sequence.
std::string cut(const std::string& s, std::size_t max) {
    if (s.size() <= max) return s;
    // s[n] is the first byte to be dropped; while it is a continuation byte, the cut moves back.
    // With bytes 61 C3 A9 and max 2, s[2] is A9, so n becomes 1 and only "a" is kept.
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

// Wall-clock time for people reading the log; parseLogLine() does not read it back.
std::string utcNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// Opens at the end to learn the size, then steps back at most maxBytes. The text may therefore
// begin in the middle of a line; a missing file gives an empty string.
std::string readTail(const std::filesystem::path& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    const std::streamoff from = size > static_cast<std::streamoff>(maxBytes) ? size - maxBytes : 0;
    in.seekg(from);
    std::string text(static_cast<std::size_t>(size - from), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Keeps only what was really read, should the file have shrunk since it was measured.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// A last line without its newline is returned too; whether it is complete is for parseLogLine() to
// find out.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

std::optional<LoggedEvent> parseLogLine(std::string_view line) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends as nullopt.
    const auto doc = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto seq = doc.find("seq");
    const auto clock = doc.find("clock");
    const auto name = doc.find("name");
    const auto params = doc.find("params");
    // Types are checked before get(), which would throw on a mismatch. A negative seq is refused,
    // a negative clock accepted.
    if (seq == doc.end() || !seq->is_number_unsigned() || clock == doc.end() || !clock->is_number_integer() ||
        name == doc.end() || !name->is_string() || params == doc.end() || !params->is_object())
        return std::nullopt;
    LoggedEvent e;
    e.seq = seq->get<std::uint64_t>();
    e.clock = clock->get<time::Millis>();
    e.event.name = name->get<std::string>();
    for (const auto& [key, value] : params->items()) {
        // One parameter that is not text rejects the whole line, not just that parameter.
        if (!value.is_string()) return std::nullopt;
        e.event.params[key] = value.get<std::string>();
    }
    return e;
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path directory, const time::Scheduler& clock,
                                               JsonLinesLimits limits)
    : dir_(std::move(directory)), clock_(clock), limits_(limits) {
    // Go on from the last line written, in this file or, right after a rotation, the older.
    for (const char* file : {kLogFile, kOlderLogFile}) {
        // Searches from the end, so a damaged last line is passed over for the one before it. If
        // the newest readable line has seq 41, numbering goes on at 42; if neither file has one,
        // nextSeq_ keeps its initial value.
        const auto tail = lines(readTail(dir_ / file, 8192));
        for (auto it = tail.rbegin(); it != tail.rend(); ++it) {
            if (const auto e = parseLogLine(*it)) {
                nextSeq_ = e->seq + 1;
                return;
            }
        }
    }
}

std::string JsonLinesAnalyticsSink::lineFor(const AnalyticsEvent& event) const {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.params) {
        // The map is sorted, so the parameters kept are the first by key. Keys that become equal
        // once cut share one entry, and the later value wins.
        if (params.size() >= limits_.maxParams) break;
        params[cut(key, limits_.maxNameBytes)] = cut(value, limits_.maxValueBytes);
    }
    const nlohmann::json line = {{"seq", nextSeq_},
                                 {"clock", clock_.now()},
                                 {"time", utcNow()},
                                 {"name", cut(event.name, limits_.maxNameBytes)},
                                 {"params", std::move(params)}};
    // Text that is not UTF-8 is logged with replacement characters, never thrown over.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The number moves on only after a complete write, so a failed event's number goes to the next
// event and the log shows no gap.
void JsonLinesAnalyticsSink::logEvent(const AnalyticsEvent& event) {
    // A lost event is no matter for play: failures are only noted on stderr.
    if (append(lineFor(event))) ++nextSeq_;
}

bool JsonLinesAnalyticsSink::append(const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const auto file = dir_ / kLogFile;
    // The size is read from disk only when unknown and then counted along, which assumes that
    // nothing else writes to this file.
    if (!fileBytes_) {
        struct stat st {};
        fileBytes_ = ::stat(file.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    }
    // With a limit of 1000 and 950 bytes written, a line of 50 still fits and one of 51 rotates.
    // An empty file is not rotated, so a line longer than the limit is still written.
    if (*fileBytes_ > 0 && *fileBytes_ + line.size() > limits_.maxFileBytes) {
        // Replaces the previous older file, so no more than two logs are kept.
        std::filesystem::rename(file, dir_ / kOlderLogFile, ec);
        if (ec) std::filesystem::remove(file, ec);  // bounded even when the rename fails
        fileBytes_ = 0;
    }
    // O_APPEND puts the line at the current end of the file; mode 0600 applies only when the file
    // is created.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "quorvane: analytics log %s cannot be opened\n", file.c_str());
        return false;
    }
    // One write per line: a reader never sees half a line from a finished append.
    const ssize_t n = ::write(fd, line.data(), line.size());
    // An error (-1) and a short write both count as failure. If the half line cannot be cut off,
    // fileBytes_ is reset and the next append measures the file again.
    const bool whole = n == static_cast<ssize_t>(line.size());
    // A short write (a full disk) takes its half line back, so the next line starts clean.
    if (!whole && n > 0 && ::ftruncate(fd, static_cast<off_t>(*fileBytes_)) != 0) fileBytes_.reset();
    ::close(fd);
    // fileBytes_ surely has a value here, since it is reset only when the write was not whole.
    if (whole) *fileBytes_ += line.size();
    return whole;
}

// Reads the older file first, so events come out in the order they were logged; lines that do not
// parse are left out.
std::vector<LoggedEvent> JsonLinesAnalyticsSink::readBack() const {
    std::vector<LoggedEvent> out;
    for (const char* file : {kOlderLogFile, kLogFile}) {
        // Twice the limit leaves room for a file that one long line has taken past maxFileBytes.
        for (const auto& line : lines(readTail(dir_ / file, 2 * limits_.maxFileBytes)))
            if (auto e = parseLogLine(line)) out.push_back(std::move(*e));
    }
    return out;
}

}  // namespace qv::analytics
