// quorvane: the game.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/config.h"
#include "platform/system/app_descriptor.h"
#include "platform/system/system_events.h"

// Reads the command line and configuration, starts SDL, runs the app and returns its exit code.
// Help and version are answered before the configuration is read or SDL starts. A bad command line
// or configuration exits with 2, a failed SDL start with 1.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto options = qv::app::parseCommandLine(args);
    if (!options) {
        std::fprintf(stderr, "quorvane: %s\n%s", options.error().c_str(), qv::app::usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(qv::app::usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        const auto app = qv::system::appDescriptor();
        // Printed by length, so the version text needs no terminating null.
        std::printf("quorvane %.*s\n", int(app.version.size()), app.version.data());
        return 0;
    }
    auto config = qv::app::loadConfig(options->configFile);
    if (!config) {
        std::fprintf(stderr, "quorvane: %s\n", config.error().c_str());
        return 2;
    }
    if (options->headless) {
        // No window and no sound card: SDL's dummy drivers, set before SDL starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    qv::system::setSystemEventHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "quorvane: SDL: %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        // The inner block destroys the app before SDL_Quit(), so its window, renderer and other
        // services are released while SDL is still running.
        qv::app::App app(std::move(*options), std::move(*config));
        code = app.run();
    }
    SDL_Quit();
    return code;
}
