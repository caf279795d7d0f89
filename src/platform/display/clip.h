// A clip: a container of children with a timeline of numbered, optionally labelled frames,
// one frame script per frame at most, and placements that create and remove children as the
// playhead moves. Behaviours of the game derive from Clip.
//
// Entering a frame: children are reconciled first (a placement whose span the playhead
// leaves is removed, one whose span it enters is created new and enters its own first frame,
// depth first, one whose span it stays in keeps its instance and takes its keyframed
// transform), then the clip's own frame script runs. A goto issued inside a frame script
// takes effect when the script returns; a goto to the frame already shown runs nothing.
// Children added by code stay until code removes them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace qv::display {

class Clip;

// Creates instances of classes by name (the class space of the loaded packages).
class ClassResolver {
public:
    virtual ~ClassResolver() = default;
    // A new instance, bound to its class but not yet constructed, or nullptr for an unknown
    // name. The timeline names and attaches a placed child before constructing it, so the
    // child's own code sees its instance name, its parent and the stage.
    virtual std::shared_ptr<DisplayObject> create(const std::string& className) = 0;
    // A new, fully constructed instance (a clip has entered its first frame), or nullptr.
    std::shared_ptr<DisplayObject> instantiate(const std::string& className);
};

// Where runtime errors of the content go (unknown labels, unknown classes): the game's
// debug channel. Without one, messages go to standard error.
class DebugSink {
public:
    virtual ~DebugSink() = default;
    virtual void report(const std::string& message) = 0;
};

using FrameScript = std::function<void()>;

class Clip : public DisplayObject {
public:
    // An empty clip of one frame: a plain holder.
    Clip();
    ~Clip() override;

    // Binds the clip to its class's symbol. Called once by whoever creates the clip, before
    // construct(); `resolver` creates the children its placements name.
    void bindSymbol(std::shared_ptr<const Symbol> symbol, ClassResolver* resolver);
    const Symbol* symbol() const { return symbol_.get(); }
    const std::string& className() const;

    // Finishes creation: creates frame 1's placed children, runs onConstruct() (where
    // behaviours add their frame scripts and listeners and may read those children), then
    // runs frame 1's script. A goto from onConstruct waits like one from a script. Once only.
    void construct();
    bool constructed() const { return constructed_; }

    // ---- children
    void addChild(std::shared_ptr<DisplayObject> child);  // on top; moves it if already a child
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    bool removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    bool setChildIndex(DisplayObject* child, int index);  // index numChildren()-1 brings to top
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> child(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    bool contains(const DisplayObject* object) const;  // itself or a descendant
    // "a.b.c": each name a direct child of the previous one.
    std::shared_ptr<DisplayObject> childByPath(std::string_view dottedPath) const;
    // "a.b.c": each name searched breadth first below the previous one.
    std::shared_ptr<DisplayObject> findByPath(std::string_view dottedPath) const;

    // ---- timeline
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the current frame or, if it has none, the nearest label before it;
    // empty when there is none.
    std::string currentLabel() const;
    // Frame number of a label, or 0 when the timeline has no such label.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // By label. An unknown label is reported to the debug channel and changes nothing;
    // returns false then.
    bool gotoAndPlay(std::string_view label);
    bool gotoAndStop(std::string_view label);
    void nextFrame();  // stops; does nothing on the last frame
    void prevFrame();  // stops; does nothing on frame 1

    // One script per frame; adding again replaces it. A null script removes it.
    void addFrameScript(int frame, FrameScript script);
    bool addFrameScript(std::string_view label, FrameScript script);

    // One tick of the frame clock: a playing clip moves to the next frame, wrapping from the
    // last frame to frame 1. Called by the stage for every playing clip.
    void advance();

    // ---- touch
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // Topmost object under the stage point among this clip and its descendants that takes
    // touches, or nullptr. See the rules in stage.h.
    DisplayObject* hitTest(Point stagePoint);

    Rect contentBounds() const override;

    // ---- window
    // A clip with a window shows and takes touches only inside that rectangle of its own
    // coordinates (a scrolling strip seen through its frame); its content bounds end there.
    // The window is axis-aligned on the screen: a turned clip clips by the window's bounds.
    void setClipRect(std::optional<Rect> window);
    const std::optional<Rect>& clipRect() const { return clipRect_; }

    void setDebugSink(DebugSink* sink) { debugSink_ = sink; }
    void reportError(const std::string& message) const;

protected:
    // Behaviours override this to add frame scripts and listeners.
    virtual void onConstruct() {}

private:
    // One slot per placement of the symbol: the instance the timeline made for it while the
    // playhead is inside its span. Code removing the instance unlinks it from its slot.
    struct Placed {
        std::weak_ptr<DisplayObject> object;
    };
    // More chained gotos than this within one frame entry are taken for an endless loop.
    static constexpr int kMaxChainedGotos = 64;

    void enterFrame(int frame, bool constructing = false);
    void requestGoto(int frame, bool play);
    bool gotoLabel(std::string_view label, bool play);
    void reconcile(int oldFrame, int newFrame);
    void applyKeyframes(const Placement& p, DisplayObject& object, int frame) const;
    std::shared_ptr<DisplayObject> createPlaced(const Placement& p);
    void createForPlacement(int placement, int frame);
    int insertionIndexFor(int placement) const;
    void runScript(int frame);
    int clampedFrame(int frame) const;
    DebugSink* debugSink() const;
    std::string describe() const;
    void detachAt(int index);  // every removal goes through here
    void collectPlaying(std::vector<std::shared_ptr<Clip>>& out);
    DisplayObject* hitTestChildren(Point stagePoint);
    friend class Stage;

    std::shared_ptr<const Symbol> symbol_;
    ClassResolver* resolver_ = nullptr;
    DebugSink* debugSink_ = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::vector<Placed> placed_;        // index: placement
    std::vector<FrameScript> scripts_;  // index: frame-1
    int currentFrame_ = 0;              // 0 until the first frame is entered
    bool playing_ = false;
    bool constructed_ = false;
    bool entering_ = false;  // reconciling or running this clip's frame script
    int pendingFrame_ = 0;   // goto issued while entering; 0 for none
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    std::optional<Rect> clipRect_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace qv::display
