// Hand-built symbols for display tests: a class space that instantiates clips from symbols
// defined in the test, behaviours as hooks, a debug sink that records, and a shared log.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace qv::display::testkit {

// A clip whose behaviour is a hook run from onConstruct.
class HookedClip : public Clip {
public:
    std::function<void(HookedClip&)> hook;

protected:
    void onConstruct() override {
        if (hook) hook(*this);
    }
};

class FakeResolver : public ClassResolver {
public:
    DebugSink* sink = nullptr;  // given to every clip made, before it is constructed

    // A new class; edit the returned symbol before instancing it.
    Symbol& define(const std::string& className, int totalFrames = 1) {
        auto s = std::make_shared<Symbol>();
        s->className = className;
        s->totalFrames = totalFrames;
        symbols_[className] = s;
        return *s;
    }
    void behave(const std::string& className, std::function<void(HookedClip&)> hook) { hooks_[className] = std::move(hook); }

    std::shared_ptr<DisplayObject> create(const std::string& className) override { return bound(className); }

    // A new, constructed instance.
    std::shared_ptr<Clip> make(const std::string& className) {
        auto clip = bound(className);
        if (clip) clip->construct();
        return clip;
    }

    std::shared_ptr<Clip> bound(const std::string& className) {
        const auto it = symbols_.find(className);
        if (it == symbols_.end()) return nullptr;
        auto clip = std::make_shared<HookedClip>();
        if (const auto h = hooks_.find(className); h != hooks_.end()) clip->hook = h->second;
        clip->setDebugSink(sink);
        clip->bindSymbol(it->second, this);
        return clip;
    }

private:
    std::map<std::string, std::shared_ptr<Symbol>> symbols_;
    std::map<std::string, std::function<void(HookedClip&)>> hooks_;
};

class RecordingSink : public DebugSink {
public:
    std::vector<std::string> messages;
    void report(const std::string& message) override { messages.push_back(message); }
};

inline ShapeSpec box(double w, double h, double x = 0, double y = 0) {
    ShapePrimitive p;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = 0xFF808080;
    return ShapeSpec{{p}};
}

inline Placement place(std::string name, int first, int last, ChildSpec content = box(10, 10)) {
    Placement p;
    p.name = std::move(name);
    p.firstFrame = first;
    p.lastFrame = last;
    p.content = std::move(content);
    p.keys.push_back(Keyframe{first, {}, Ease::Linear});
    return p;
}

inline Keyframe key(int frame, double x, double alpha = 1, Ease ease = Ease::Linear) {
    Keyframe k;
    k.frame = frame;
    k.state.x = x;
    k.state.alpha = alpha;
    k.ease = ease;
    return k;
}

inline std::shared_ptr<Shape> square(double size, std::string name = {}, double x = 0, double y = 0) {
    auto s = std::make_shared<Shape>(box(size, size));
    s->setName(std::move(name));
    s->setPosition(x, y);
    return s;
}

inline std::shared_ptr<Clip> holder(std::string name = {}) {
    auto c = std::make_shared<Clip>();
    c->setName(std::move(name));
    return c;
}

// Names of a clip's children, bottom to top.
inline std::vector<std::string> childNames(const Clip& c) {
    std::vector<std::string> names;
    for (const auto& ch : c.children()) names.push_back(ch->name());
    return names;
}

}  // namespace qv::display::testkit
