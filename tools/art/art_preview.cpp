// qv-art-preview: draws classes of the built UI packages on a 1024 × 600 stage and saves
// PNGs, so that the art can be looked at without the shell. It reads a script, one command a
// line (# comments):
//   lang LABEL          translated clips made from now on show this language
//   new CLASS           empties the stage and puts a new instance of CLASS on it, named main
//   add CLASS X Y       adds another instance on top
//   into PATH CLASS     adds an instance into the clip at PATH (a holder), as a screen does;
//                       it is named after its class
//   goto PATH FRAME     gotoAndStop on the clip at PATH (a number or a label; PATH . is main)
//   play PATH FRAME     gotoAndPlay
//   tick N              N frame ticks
//   hide PATH / show PATH
//   move PATH X Y       puts the object at X, Y of its parent
//   shot FILE.png       saves the stage
// Usage: qv-art-preview BUNDLE_DIR BEHAVIOURS_FILE SCRIPT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/render/software_canvas.h"
#include "platform/time/scheduler.h"
#include "preview_space.h"

namespace {

using namespace qv;

struct Preview {
    art::PreviewSpace& space;
    display::Stage& stage;
    render::SoftwareCanvas& canvas;
    display::ClipPtr main;

    std::shared_ptr<display::DisplayObject> find(const std::string& path) const {
        if (path == "." || path == "main") return main;
        return stage.root().findByPath(path);
    }

    std::string run(const std::string& verb, std::istringstream& args) {
        std::string a, b;
        if (verb == "lang") {
            args >> a;
            space.setLanguage(a);
            return {};
        }
        if (verb == "new" || verb == "add") {
            double x = 0, y = 0;
            args >> a >> x >> y;
            auto clip = space.classes().instantiateClip(a);
            if (!clip) return "no class " + a;
            if (verb == "new") {
                stage.root().removeChildren();
                clip->setName("main");
                main = clip;
            }
            clip->setPosition(x, y);
            stage.root().addChild(clip);
            return {};
        }
        if (verb == "into") {
            args >> a >> b;
            auto holder = std::dynamic_pointer_cast<display::Clip>(find(a));
            if (!holder) return "no clip at " + a;
            auto clip = space.classes().instantiateClip(b);
            if (!clip) return "no class " + b;
            clip->setName(b);
            holder->addChild(clip);
            return {};
        }
        if (verb == "goto" || verb == "play") {
            args >> a >> b;
            auto clip = std::dynamic_pointer_cast<display::Clip>(find(a));
            if (!clip) return "no clip at " + a;
            const bool number = !b.empty() && b.find_first_not_of("0123456789") == std::string::npos;
            const bool play = verb == "play";
            if (number) {
                play ? clip->gotoAndPlay(std::stoi(b)) : clip->gotoAndStop(std::stoi(b));
            } else if (!(play ? clip->gotoAndPlay(b) : clip->gotoAndStop(b))) {
                return "no label " + b + " on " + a;
            }
            return {};
        }
        if (verb == "tick") {
            int n = 1;
            args >> n;
            for (int i = 0; i < n; ++i) stage.tick();
            return {};
        }
        if (verb == "hide" || verb == "show") {
            args >> a;
            auto object = find(a);
            if (!object) return "nothing at " + a;
            object->setVisible(verb == "show");
            return {};
        }
        if (verb == "move") {
            double x = 0, y = 0;
            args >> a >> x >> y;
            auto object = find(a);
            if (!object || !args) return "nothing to move at " + a;
            object->setX(x);
            object->setY(y);
            return {};
        }
        if (verb == "shot") {
            args >> a;
            canvas.draw(stage);
            auto written = canvas.savePng(a);
            if (!written) return written.error();
            std::printf("wrote %s\n", written->c_str());
            return {};
        }
        return "unknown command " + verb;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: qv-art-preview BUNDLE_DIR BEHAVIOURS_FILE SCRIPT\n");
        return 2;
    }
    art::PreviewSpace space;
    if (auto names = space.registerBehaviours(argv[2]); !names) {
        std::fprintf(stderr, "%s\n", names.error().c_str());
        return 1;
    }
    if (auto loaded = space.loadFolder(argv[1]); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 1;
    }
    time::Scheduler scheduler;
    display::Stage stage(scheduler);
    render::SoftwareCanvas canvas;
    if (!canvas.ok()) {
        std::fprintf(stderr, "%s\n", canvas.error().c_str());
        return 1;
    }
    Preview preview{space, stage, canvas, nullptr};
    std::ifstream script(argv[3]);
    if (!script) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        if (const std::string error = preview.run(verb, words); !error.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[3], number, error.c_str());
            return 1;
        }
    }
    return 0;
}
