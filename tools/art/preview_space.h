// Loads the game's built UI packages into a class space with stand-ins for the behaviours the
// app registers, for looking at the art and checking its contract without the shell. The
// stand-in of every translated-text behaviour goes to the page of the chosen language on its
// first frame, as the real ones do; the other stand-ins are plain clips.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/result.h"

namespace qv::art {

class PreviewSpace {
public:
    PreviewSpace();
    PreviewSpace(const PreviewSpace&) = delete;
    PreviewSpace& operator=(const PreviewSpace&) = delete;

    // Registers a stand-in for every name of the behaviours file (one a line, # comments).
    Result<std::vector<std::string>> registerBehaviours(const std::filesystem::path& behavioursFile);
    // Loads every .qpk of the folder (the kit first, then by name); the names loaded.
    Result<std::vector<std::string>> loadFolder(const std::filesystem::path& folder);

    // The language that translated clips made from now on show.
    void setLanguage(std::string label) { *language_ = std::move(label); }
    const std::string& language() const { return *language_; }

    packages::ClassSpace& classes() { return classes_; }
    const packages::BehaviourRegistry& behaviours() const { return behaviours_; }

private:
    std::shared_ptr<std::string> language_;
    packages::BehaviourRegistry behaviours_;
    packages::ClassSpace classes_;
};

}  // namespace qv::art
