// Touch events of the display tree. They bubble from the innermost hit object through its
// ancestors; each handler sees the innermost target and the object it listens on.
#pragma once

#include <functional>
#include <string>

#include "platform/display/geometry.h"

namespace qv::display {

class DisplayObject;

enum class EventType {
    Press,    // finger down on the object
    Release,  // finger up over the object
    Tap,      // down and up over the same object, without dragging
    Move,     // finger moved over the object (while down or not)
    Out,      // the finger left the object it was over
};

struct Event {
    EventType type = EventType::Press;
    DisplayObject* target = nullptr;         // innermost object hit
    DisplayObject* currentTarget = nullptr;  // object whose listener runs
    Point stage;                              // stage coordinates of the finger

    // Stops the event from reaching further ancestors (the current object's other
    // listeners still run).
    void stopPropagation() const { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    mutable bool stopped_ = false;
};

using EventHandler = std::function<void(const Event&)>;

}  // namespace qv::display
