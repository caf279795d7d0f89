// The maker's logo animation JRV (behaviour "JRVLogo"): it rests on frame 1 until the splash
// plays it from frame 2; on its last frame (80) it stops and tells the splash it has ended.
#pragma once

#include <functional>

#include "platform/display/clip.h"

namespace qv::shell {

class JrvLogo : public display::Clip {
public:
    static constexpr const char* kBehaviour = "JRVLogo";

    // Plays the animation from frame 2; `ended` runs once it has stopped on its last frame.
    void playFromStart(std::function<void()> ended);

protected:
    void onConstruct() override;

private:
    std::function<void()> ended_;
};

}  // namespace qv::shell
