// What the kit asks of the scene clip of a level that holds it. The level's scene clip
// implements this; a kit class finds it as its parent (the pause overlay) and asks it to
// play a level sound.
#pragma once

#include <string>

namespace qv::level {

class LevelScene {
public:
    virtual ~LevelScene() = default;

    // Plays the level sound named by the base name (its class is the base name followed by
    // "_2") once, when the sound switch is on.
    virtual void playsound(const std::string& baseName) = 0;
};

}  // namespace qv::level
