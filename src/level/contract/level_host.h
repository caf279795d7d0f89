// What a level (and the bridge on its behalf) may ask of the game shell that hosts it. The
// shell implements this; levels never see the shell's own headers.
#pragma once

#include <memory>
#include <string>

namespace qv::display {
class DisplayObject;
}

namespace qv::level {

class LevelHost {
public:
    virtual ~LevelHost() = default;

    // The number of the level being played, 1 to 30.
    virtual int ssst() const = 0;

    // A new instance of a class of the loaded packages (or of the program) by name, or null.
    virtual std::shared_ptr<display::DisplayObject> getClass(const std::string& name) = 0;

    // The shell's language name and position take these values (the in-level language panel).
    virtual void setLanguge(const std::string& languge, const std::string& str3) = 0;
    // Stores the shell's language name and position and saves.
    virtual void common_langsave() = 0;

    // Restart the level from scratch.
    virtual void reset_btnFun() = 0;
    // The contact page.
    virtual void ContactFun2() = 0;
    // The share sheet.
    virtual void share_btnFun() = 0;
    // Leave the level.
    virtual void MainMenu() = 0;
    // The earn-coins panel over the level.
    virtual void gameearn_reset() = 0;
    // The rating prompt.
    virtual void rateusFun() = 0;
    // The walkthrough page of the current level.
    virtual void GotoWalkthrough() = 0;
    // The video-solution page of one puzzle of a level.
    virtual void skippuzzlefun(int level, int part) = 0;
    // The shell's button sound.
    virtual void btnSoundFun() = 0;
};

}  // namespace qv::level
