// The automation driver: runs a line-based script against the running game on the virtual
// clock. One command per line; blank lines and lines starting with '#' are skipped. The run
// stops at the first line that does not hold and reports its number and why.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/geometry.h"

namespace qv::display {
class Clip;
class Stage;
}
namespace qv::time {
class Scheduler;
using Millis = std::int64_t;
}

namespace qv::app {

// What the driver acts on; the app wires these to the real services.
struct DriverHooks {
    time::Scheduler* scheduler = nullptr;
    display::Stage* stage = nullptr;
    std::function<void(display::Point)> press, release, move;
    std::function<void()> back, background, foreground;
    std::function<display::Clip*()> mainClip;                                  // the game's screens
    std::function<std::optional<nlohmann::json>(const std::string&)> record;  // a state record key
    // What the game asked of the platform so far, oldest first: links handed to the link
    // opener, sound classes started. `expect link` and `expect sound` look only at what came
    // after the previous expectation of their kind.
    std::function<const std::vector<std::string>&()> linksOpened;
    std::function<const std::vector<std::string>&()> soundsStarted;
    std::function<bool()> quitRequested;  // the game asked the app to quit
    // Writes a PNG of the stage; returns an error text, empty on success.
    std::function<std::string(const std::string& file)> screenshot;
    // Network transfers run in real time: while one is in flight, `wait` lets real time pass
    // beside the virtual clock (blocking up to the given ms for network activity).
    std::function<bool()> networkBusy;
    std::function<void(int ms)> waitForNetwork;
    // Shows the stage after each line (a script run in a window); null headless.
    std::function<void()> present;
};

struct ScriptOutcome {
    bool ok = true;
    int line = 0;  // the failing line, 1-based
    std::string why;
};

class AutomationDriver {
public:
    explicit AutomationDriver(DriverHooks hooks) : hooks_(std::move(hooks)) {}

    ScriptOutcome run(std::istream& script);
    // One command; returns the reason it did not hold, or nullopt when it held.
    std::optional<std::string> runCommand(const std::string& line);

private:
    void wait(time::Millis ms);
    std::optional<std::string> tapLike(const std::string& verb, const std::string& path);
    std::optional<std::string> pointAt(const std::string& verb, const std::string& args);
    std::optional<std::string> expect(const std::string& args);
    std::optional<std::string> expectFrame(const display::Clip& clip, const std::string& want,
                                           const std::string& what);
    std::optional<std::string> expectRecord(const std::string& args);

    // A log of requests the game made and how far the expectations have read it. Another kind
    // of request to check is one hook, one cursor and one branch of expect().
    struct LogCursor {
        const char* kind;  // "link", "sound": the word after `expect`
        std::function<const std::vector<std::string>&()> DriverHooks::*log;
        std::size_t seen = 0;
    };
    // Holds when an entry after the cursor matches; either way every entry so far is then seen.
    std::optional<std::string> expectLogged(LogCursor& cursor, const std::string& want,
                                            bool (*matches)(const std::string& entry, const std::string& want));

    DriverHooks hooks_;
    LogCursor links_{"link", &DriverHooks::linksOpened};
    LogCursor sounds_{"sound", &DriverHooks::soundsStarted};
};

}  // namespace qv::app
