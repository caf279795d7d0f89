// Stand-in behaviours and package loading for the art tools; see preview_space.h.
#include "preview_space.h"

#include <algorithm>
#include <fstream>

#include "platform/display/clip.h"
#include "platform/packages/package.h"

namespace qv::art {
namespace {

// Shows the page named by the language on its first frame and stays there.
class LanguagePage : public display::Clip {
public:
    // Keeps the shared string, not a copy of its text, so the language is read when the frame
    // script runs and not when the behaviour is registered.
    explicit LanguagePage(std::shared_ptr<const std::string> language) : language_(std::move(language)) {}

protected:
    void onConstruct() override {
        addFrameScript(1, [this] {
            // A result above 0 means that the label exists. With german set, a clip with the 21
            // pages stops on frame 5, while one without that label stays on frame 1.
            if (frameOfLabel(*language_) > 0) {
                gotoAndStop(*language_);
            } else {
                stop();
            }
        });
    }

private:
    std::shared_ptr<const std::string> language_;
};

std::string trim(const std::string& s) {
    // The carriage return is in the set because getline leaves it on lines that end the Windows
    // way.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

// Members are built in the order the class declares them, not in the order written here, so
// behaviours_ has to be declared before classes_, which is built from it.
PreviewSpace::PreviewSpace() : language_(std::make_shared<std::string>("english")), classes_(behaviours_) {}

// Has to run before loadFolder, which hands the registry filled here to the package loader.
// Returns the names in file order.
Result<std::vector<std::string>> PreviewSpace::registerBehaviours(const std::filesystem::path& behavioursFile) {
    std::ifstream in(behavioursFile);
    if (!in) return Result<std::vector<std::string>>::fail("cannot read " + behavioursFile.string());
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Without a # the search gives npos, and substr then takes the whole line.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::shared_ptr<const std::string> language = language_;
        // Translated clips, and the walkthrough buttons, which page by language too.
        if (line.find("LanguageText") != std::string::npos || line.find("Walkthrough") != std::string::npos) {
            // The factory owns a share of the language string, so it does not need this object to
            // reach it.
            behaviours_.add(line, [language] { return std::make_shared<LanguagePage>(language); });
        } else {
            behaviours_.add(line, [] { return std::make_shared<display::Clip>(); });
        }
        names.push_back(line);
    }
    return Result<std::vector<std::string>>::ok(std::move(names));
}

Result<std::vector<std::string>> PreviewSpace::loadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the check after the loop reports it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == packages::kPackageExtension) files.push_back(entry.path());
    }
    if (ec) return Result<std::vector<std::string>>::fail("cannot list " + folder.string() + ": " + ec.message());
    // The kit loads first in the game; the order matters to nothing else.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const bool ka = a.stem() == "CommonUi1", kb = b.stem() == "CommonUi1";
        // Puts the kit before all others and sorts the rest by path, so the order does not depend
        // on how the system lists the folder.
        return ka != kb ? ka : a < b;
    });
    std::vector<std::string> loaded;
    for (const auto& file : files) {
        auto package = packages::loadPackageFile(file, behaviours_);
        if (!package) return Result<std::vector<std::string>>::fail(file.string() + ": " + package.error());
        // Copied now, because the next line moves the package away.
        const std::string name = package->name;
        if (auto added = classes_.add(std::move(*package)); !added) {
            return Result<std::vector<std::string>>::fail(file.string() + ": " + added.error());
        }
        loaded.push_back(name);
    }
    return Result<std::vector<std::string>>::ok(std::move(loaded));
}

}  // namespace qv::art
