// CodeLock (behaviour "CodeLock"): a lock of four dials `q1` to `q4` whose pages must show the
// object's `code`, accepted only once the flag `needs` is set. Frame 1 (label "a1") is locked;
// frames 2 to the open frame (label "a2") its opening, which holds the input lock from frame 2
// to the open frame; the open frame offers the item inside.
//
// Every visit starts from page 1 on every dial. A tap shows a dial's next page, wrapping.
// Variant A tests the code when the scene's lock button `lock1` is tapped (page 1 armed, page 2
// spent) and keeps automatic hints off during the opening; variant B tests after every dial
// tap. A wrong code, or the right one too early, does nothing.
#pragma once

#include <memory>

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class CodeLock : public SceneObject {
public:
    static constexpr const char* kBehaviour = "CodeLock";
    static constexpr int kDials = 4;
    static constexpr const char* kLockButton = "lock1";
    static constexpr const char* kHintAnimation = "puzhint";

protected:
    void onConstruct() override;

private:
    void appear();
    void dialTapped(display::Clip& dial);
    void check();
    void opened();
    int openFrame() const;
    std::shared_ptr<display::Clip> dial(int i) const;
    std::shared_ptr<display::Clip> lockButton() const;
    void setLockButton(int page, bool armed);
    bool opening_ = false;
};

}  // namespace qv::level::objects
