// Parsing and running automation commands.
#include "app/automation_driver.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/time/scheduler.h"

namespace qv::app {
namespace {

using display::Clip;
using display::DisplayObject;
using display::Point;
using display::Rect;

// Runs a script one line at a time. run() trims and numbers the lines, runCommand() picks the
// action by its first word, and each action returns nullopt when it held or the reason when it did
// not, which ends the run. Pointer commands turn a path or coordinates into calls of the press,
// release and move hooks, while expectations read the stage, the main clip, the record or the
// logs. Within this code only wait() advances the virtual clock. The two log cursors keep their
// place between lines, so the order of link and sound expectations matters.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word; `rest` keeps everything after it, trimmed.
std::string firstWord(const std::string& s, std::string& rest) {
    // The input must have no leading blanks, or the first word comes out empty; the callers pass
    // trimmed text. "text  room.title Hello you" gives "text" and "room.title Hello you", with
    // blanks inside the rest kept.
    const auto sp = s.find_first_of(" \t");
    if (sp == std::string::npos) {
        rest.clear();
        return s;
    }
    rest = trim(s.substr(sp + 1));
    return s.substr(0, sp);
}

std::optional<long long> parseInteger(const std::string& s) {
    long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string has to be used up, so "12px" and an empty string are both refused; a number
    // too large for the type fails through ec.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    std::istringstream in(s);
    double v = 0;
    in >> v;
    // Reading must succeed and also reach the end of the text, which turns away "12px" although
    // its "12" was read.
    if (!in || !in.eof()) return std::nullopt;
    return v;
}

// The part of the object's stage bounds that lies on the stage.
Rect visibleBounds(const DisplayObject& o) {
    const Rect b = o.stageBounds();
    const double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    const double r = std::min(b.right(), double(display::Stage::kWidth));
    const double bt = std::min(b.bottom(), double(display::Stage::kHeight));
    // Clipping example: an object at x = -20, 60 wide, yields x = 0 and width 40. One that lies
    // wholly left of the stage, say from -50 to -20, yields a negative width of -20, so callers
    // test the result before using it.
    return {l, t, r - l, bt - t};
}

// The text an object shows: a text field's own, or the first visible text field below a clip
// (a translated text clip holds one on its language page).
const display::TextField* shownText(const DisplayObject& o) {
    if (auto* t = dynamic_cast<const display::TextField*>(&o)) return t;
    auto* clip = dynamic_cast<const Clip*>(&o);
    if (!clip) return nullptr;
    // Depth first in child order. A hidden child is skipped with everything below it, and a
    // visible clip without any text lets the search go on to its next sibling.
    for (const auto& child : clip->children()) {
        if (!child->visible()) continue;
        if (auto* t = shownText(*child)) return t;
    }
    return nullptr;
}

// Compares JSON values, numbers by value whatever their integer or real type.
bool sameJson(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) {
        // One real operand is enough to compare both as doubles, so 3 equals 3.0.
        if (a.is_number_float() || b.is_number_float()) return a.get<double>() == b.get<double>();
        if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
        // Mixed signed and unsigned: an unsigned value past the signed range matches nothing.
        const auto& u = a.is_number_unsigned() ? a : b;
        if (u.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) return false;
        // Both values fit the signed type by now, so a signed 5 equals an unsigned 5, and -1
        // cannot pass for a huge unsigned number.
        return a.get<std::int64_t>() == b.get<std::int64_t>();
    }
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // With equal sizes already established, finding each key of a in b proves the key sets are
        // the same; key order plays no part.
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !sameJson(it.value(), b.at(it.key()))) return false;
        return true;
    }
    return a == b;
}

}  // namespace

ScriptOutcome AutomationDriver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the reported number matches the one a text editor
        // shows.
        ++number;
        // Trimming also drops the '\r' that a script with CRLF line ends leaves behind.
        const std::string cmd = trim(line);
        if (cmd.empty() || cmd[0] == '#') continue;
        if (auto why = runCommand(cmd)) return {false, number, *why};
        // Reached only after a command that held; skipped lines and the failing line do not redraw
        // the stage.
        if (hooks_.present) hooks_.present();
    }
    return {};
}

std::optional<std::string> AutomationDriver::runCommand(const std::string& line) {
    std::string args;
    const std::string verb = firstWord(trim(line), args);
    if (verb == "wait") {
        const auto ms = parseInteger(args);
        // Beyond what the clock can count to, the end of the wait would overflow.
        if (!ms || *ms < 0 || *ms > std::numeric_limits<time::Millis>::max() - hooks_.scheduler->now())
            return "wait needs a number of milliseconds, got '" + args + "'";
        wait(*ms);
        return std::nullopt;
    }
    if (verb == "tap" || verb == "press" || verb == "release") return tapLike(verb, args);
    if (verb == "tapat" || verb == "pressat" || verb == "releaseat" || verb == "moveto")
        return pointAt(verb, args);
    if (verb == "key") {
        // An unset back, background or foreground hook makes its command succeed without effect.
        // The scheduler, stage, press, release and move hooks are used without such a test and
        // must be set before a command needs them.
        if (args != "back") return "unknown key '" + args + "' (only 'back')";
        if (hooks_.back) hooks_.back();
        return std::nullopt;
    }
    if (verb == "background" || verb == "foreground") {
        if (!args.empty()) return verb + " takes no argument";
        auto& hook = verb == "background" ? hooks_.background : hooks_.foreground;
        if (hook) hook();
        return std::nullopt;
    }
    if (verb == "expect") return expect(args);
    if (verb == "screenshot") {
        if (args.empty()) return "screenshot needs a file name";
        if (!hooks_.screenshot) return "screenshots are not available";
        const std::string error = hooks_.screenshot(args);
        if (!error.empty()) return "screenshot " + args + ": " + error;
        return std::nullopt;
    }
    return "unknown command '" + verb + "'";
}

void AutomationDriver::wait(time::Millis ms) {
    // Virtual time moves from one due event to the next, so a transfer that an event starts
    // is noticed at once; while transfers are in flight it moves in small steps, each
    // beside up to the same real time spent waiting for the network.
    constexpr time::Millis kNetworkStep = 5;
    time::Scheduler& clock = *hooks_.scheduler;
    // The end is fixed up front, so events that run on the way cannot lengthen the wait. The sum
    // cannot overflow because runCommand() has checked it against the clock's range.
    const time::Millis end = clock.now() + ms;
    while (clock.now() < end) {
        if (hooks_.networkBusy && hooks_.networkBusy()) {
            if (hooks_.waitForNetwork) hooks_.waitForNetwork(int(kNetworkStep));
            // Capped at the end: a wait of 12 from time 100 with the network busy throughout goes
            // to 105, 110 and then 112.
            clock.advanceTo(std::min(end, clock.now() + kNetworkStep));
            continue;
        }
        const auto due = clock.nextDue();
        // Stops at the next event if it comes before the end, then loops to look at the network
        // and the next due time again, since the event may have changed both.
        clock.advanceTo(due && *due < end ? *due : end);
    }
    clock.runDue();  // a wait of 0 still runs what is due now
}

std::optional<std::string> AutomationDriver::tapLike(const std::string& verb, const std::string& path) {
    if (path.empty()) return verb + " needs a path";
    const auto object = hooks_.stage->root().findByPath(path);
    if (!object) return "no object at '" + path + "'";
    if (!object->visibleOnStage()) return "'" + path + "' is not visible";
    const Rect bounds = visibleBounds(*object);
    if (bounds.empty()) return "'" + path + "' has no visible area on the stage";
    // The centre of the visible part, not of the whole object: one spanning x from -20 to 40 is
    // pressed at 20, not 10. The point is taken before the press, so the release lands on the same
    // spot even if the press moves or removes the object.
    const Point c = bounds.centre();
    // "tap" passes both tests and so presses and then releases; "press" and "release" each do
    // their own half.
    if (verb != "release") hooks_.press(c);
    if (verb != "press") hooks_.release(c);
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::pointAt(const std::string& verb, const std::string& args) {
    std::string ys;
    const std::string xs = firstWord(args, ys);
    const auto x = parseNumber(xs), y = parseNumber(ys);
    // The second value is everything after the first word, so a third word makes it unreadable and
    // the command fails.
    if (!x || !y) return verb + " needs X and Y stage coordinates, got '" + args + "'";
    const Point p{*x, *y};
    if (verb == "moveto") {
        hooks_.move(p);
        return std::nullopt;
    }
    if (verb != "releaseat") hooks_.press(p);
    if (verb != "pressat") hooks_.release(p);
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::expectFrame(const Clip& clip, const std::string& want,
                                                         const std::string& what) {
    // A target that reads as an integer is taken as a frame number, anything else as a label. A
    // label made only of digits is therefore compared as a number.
    if (const auto n = parseInteger(want)) {
        if (clip.currentFrame() == *n) return std::nullopt;
        return what + " is on frame " + std::to_string(clip.currentFrame()) + ", not " + want;
    }
    if (clip.currentLabel() == want) return std::nullopt;
    return what + " is on frame " + std::to_string(clip.currentFrame()) + " (label '" + clip.currentLabel() +
           "'), not '" + want + "'";
}

std::optional<std::string> AutomationDriver::expect(const std::string& args) {
    std::string rest;
    const std::string kind = firstWord(args, rest);
    if (kind == "screen") {
        Clip* main = hooks_.mainClip ? hooks_.mainClip() : nullptr;
        if (!main) return "the game has no main clip";
        return expectFrame(*main, rest, "the main clip");
    }
    if (kind == "analytics") {
        if (!hooks_.analytics) return "the game logs no analytics";
        return analytics_.check(rest, hooks_.analytics());
    }
    if (kind == "record") return expectRecord(rest);
    if (kind == "link") {
        if (rest.empty()) return "expect link needs the start of a link";
        return expectLogged(links_, rest, [](const std::string& link, const std::string& prefix) {
            // A link shorter than the prefix compares unequal, so it does not match.
            return link.compare(0, prefix.size(), prefix) == 0;
        });
    }
    if (kind == "nolink") {
        if (!rest.empty()) return "expect nolink takes no argument";
        if (!hooks_.linksOpened) return "the game reports no links";
        const std::vector<std::string>& log = hooks_.linksOpened();
        // This shares the cursor with "expect link", so links seen by either one are not reported
        // again by the other. With 2 seen and 3 in the log, entry 2 is reported; the minimum keeps
        // the index valid should the log have become shorter.
        const std::size_t from = std::min(links_.seen, log.size());
        links_.seen = log.size();
        if (from == log.size()) return std::nullopt;
        return "the game handed over the link " + log[from];
    }
    if (kind == "sound") {
        if (rest.empty()) return "expect sound needs a sound class name";
        return expectLogged(sounds_, rest, [](const std::string& name, const std::string& want) { return name == want; });
    }
    if (kind == "quit") {
        if (!rest.empty()) return "expect quit takes no argument";
        if (hooks_.quitRequested && hooks_.quitRequested()) return std::nullopt;
        return "the game has not asked to quit";
    }
    // The kinds from here on take a path as their next word; what follows it is the wanted frame
    // or text.
    std::string tail;
    const std::string path = firstWord(rest, tail);
    if (path.empty()) return "expect " + kind + " needs a path";
    const auto object = hooks_.stage->root().findByPath(path);
    if (kind == "hidden") {
        // An absent object counts as hidden, which is why this comes before the test that reports
        // a missing object.
        if (object && object->visibleOnStage()) return "'" + path + "' is visible";
        return std::nullopt;
    }
    if (!object) return "no object at '" + path + "'";
    if (kind == "visible") {
        if (!object->visibleOnStage()) return "'" + path + "' is hidden";
        return std::nullopt;
    }
    if (kind == "frame") {
        auto* clip = dynamic_cast<const Clip*>(object.get());
        if (!clip) return "'" + path + "' is not a clip";
        return expectFrame(*clip, tail, "'" + path + "'");
    }
    if (kind == "text") {
        const display::TextField* text = shownText(*object);
        if (!text) return "'" + path + "' shows no text";
        // The match is exact, including case and inner blanks. With nothing after the path, the
        // field has to be empty.
        if (text->text() != tail) return "'" + path + "' shows '" + text->text() + "', not '" + tail + "'";
        return std::nullopt;
    }
    return "unknown expectation '" + kind + "'";
}

std::optional<std::string> AutomationDriver::expectRecord(const std::string& args) {
    std::string json;
    const std::string path = firstWord(args, json);
    if (path.empty() || json.empty()) return "expect record needs a key and a JSON value";
    // Parsing without exceptions: bad JSON gives a discarded value, reported as a failed line. The
    // JSON may contain blanks, since only the first word was split off as the key.
    const nlohmann::json want = nlohmann::json::parse(json, nullptr, false);
    if (want.is_discarded()) return "expect record: '" + json + "' is not JSON";
    if (!hooks_.record) return "the game keeps no record";
    // KEY.SUB...: the first name is a key of the record, each further one a key of the map
    // before it; anything else on the way means the value is absent.
    std::optional<nlohmann::json> have;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Start is 0 only on the first pass, because it later becomes dot + 1. For "bag.gold" the
        // hook is asked for "bag", then start is 4 and "gold" is looked up in the map it returned.
        if (start == 0) {
            have = hooks_.record(name);
        } else if (have && have->is_object() && have->contains(name)) {
            // The explicit copy is made before the assignment replaces the map that the member
            // lives in.
            have = nlohmann::json((*have)[name]);
        } else {
            have.reset();
        }
        if (!have || dot == std::string::npos) break;
        start = dot + 1;
    }
    // A stored null and a missing key are treated alike, so expecting null means expecting
    // absence.
    if (have && have->is_null()) have.reset();
    if (want.is_null()) {
        if (!have) return std::nullopt;
        const auto shown = have->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return "record key '" + path + "' is " + shown + ", not absent";
    }
    if (!have) return "record key '" + path + "' is absent";
    if (!sameJson(*have, want)) {
        // A damaged record may hold text that is not UTF-8: shown with replacements, never a throw.
        const auto shown = have->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return "record key '" + path + "' is " + shown + ", not " + want.dump();
    }
    return std::nullopt;
}

std::optional<std::string> AutomationDriver::expectLogged(LogCursor& cursor, const std::string& want,
                                                          bool (*matches)(const std::string&, const std::string&)) {
    const auto& getLog = hooks_.*cursor.log;
    if (!getLog) return std::string("the game reports no ") + cursor.kind + "s";
    const std::vector<std::string>& log = getLog();
    const std::size_t from = std::min(cursor.seen, log.size());
    // The cursor moves before the search, so a match uses up later entries too. With 3 seen and 5
    // logged, entries 3 and 4 are searched, and the next expectation starts at 5.
    cursor.seen = log.size();
    for (std::size_t i = from; i < log.size(); ++i)
        if (matches(log[i], want)) return std::nullopt;
    std::string why = std::string("no ") + cursor.kind + " '" + want + "' since the last expect " + cursor.kind;
    if (from == log.size()) return why + " (none at all)";
    why += "; there were:";
    // The latest few are enough to see what happened instead.
    constexpr std::size_t kShown = 8;
    // Counts back from the end but not past the first new entry: with 20 logged and 5 seen before,
    // it lists entries 12 to 19.
    for (std::size_t i = log.size() - std::min(log.size() - from, kShown); i < log.size(); ++i) why += " " + log[i];
    return why;
}

}  // namespace qv::app
