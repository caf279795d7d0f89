// A stage on a virtual clock with a router, boxes to touch and a log of the events they get.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/input/pointer_router.h"

namespace qv::input::testing {

using display::Clip;
using display::EventType;
using display::Point;
using display::Shape;

inline const char* typeName(EventType t) {
    switch (t) {
        case EventType::Press: return "press";
        case EventType::Release: return "release";
        case EventType::Tap: return "tap";
        case EventType::Move: return "move";
        case EventType::Out: return "out";
    }
    return "?";
}

class InputTest : public ::testing::Test {
protected:
    // A named clip holding one w × h box at (x, y) in `parent`.
    std::shared_ptr<Clip> box(const std::string& name, double x, double y, double w, double h,
                              Clip* parent = nullptr) {
        auto clip = std::make_shared<Clip>();
        clip->setName(name);
        clip->setPosition(x, y);
        auto shape = std::make_shared<Shape>();
        shape->setName(name + ".bg");
        shape->setRect(0, 0, w, h, 0xFF808080);
        clip->addChild(shape);
        (parent ? *parent : stage.root()).addChild(clip);
        return clip;
    }

    // Logs "type name" for every event that reaches `o`'s own listeners of the given types.
    void listen(display::DisplayObject& o,
                std::vector<EventType> types = {EventType::Press, EventType::Release, EventType::Tap,
                                                EventType::Out}) {
        for (EventType t : types) {
            o.addEventListener(t, "log", [this, t, &o](const display::Event&) {
                log.push_back(std::string(typeName(t)) + " " + o.name());
            });
        }
    }

    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    PointerRouter router{stage};
    std::vector<std::string> log;
};

}  // namespace qv::input::testing
