// The start-up chain: the first eight frames of the shell's main clip, run once per launch.
// The splash plays the maker's logo; six set-up steps each do their work at once and move
// on after a fixed delay; the preloader asks for advert consent, loads the UI packages,
// counts the launch and, once the last panel package is in, routes to "lang" or "title1".
//
//   1 splash       -> "declaration"  when the logo JRV ends (its frame 80)
//   2 declaration  -> "purchase"     200 ms   defaults, version, state file
//   3 purchase     -> "ganalytics"   200 ms   completed-level count
//   4 ganalytics   -> "admob"        200 ms   new-release corner shown
//   5 admob        -> "promote"      200 ms
//   6 promote      -> "coremob"      200 ms   store page
//   7 coremob      -> "preloader"    500 ms
//   8 preloader    -> route          100 ms after the last panel package
//
// The main clip stops on each frame; only the delays (on frame 1, the logo) move it on.
#pragma once

#include <string>

#include "platform/time/scheduler.h"

namespace qv::shell {

class GameShell;

class StartupChain {
public:
    static constexpr time::Millis kStepDelayMs = 200;
    static constexpr time::Millis kCoremobDelayMs = 500;
    static constexpr time::Millis kRouteDelayMs = 100;

    explicit StartupChain(GameShell& shell) : shell_(shell) {}

    // Adds the frame scripts of frames 1 to 8 to the shell.
    void install();

    void splash();
    void declaration();
    void purchase();
    void ganalytics();
    void admob();
    void promote();
    void coremob();
    void preloader();

private:
    void goAfter(time::Millis delayMs, const std::string& label);

    GameShell& shell_;
};

}  // namespace qv::shell
