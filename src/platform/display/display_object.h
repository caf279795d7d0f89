// The base of everything on the stage: name, transform, alpha, visibility, glow, parent,
// bounds and keyed event listeners. Every setter that changes what is drawn tells the stage,
// so an unchanged stage is not drawn again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/event.h"
#include "platform/display/geometry.h"
#include "platform/display/symbol.h"

namespace qv::display {

class Clip;
class Stage;

enum class ObjectKind { Clip, Text, Bitmap, Shape };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(ObjectKind kind) : kind_(kind) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    ObjectKind kind() const { return kind_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return state_.x; }
    double y() const { return state_.y; }
    double scaleX() const { return state_.scaleX; }
    double scaleY() const { return state_.scaleY; }
    double rotation() const { return state_.rotation; }  // degrees, clockwise
    double alpha() const { return state_.alpha; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double v);
    void setAlpha(double v);
    void setVisible(bool v);
    const KeyState& transformState() const { return state_; }
    void setTransformState(const KeyState& s);

    const std::optional<GlowFilter>& glow() const { return glow_; }
    void setGlow(std::optional<GlowFilter> glow);

    // Tree position. Containers are clips; the stage's root clip has no parent.
    Clip* parent() const { return parent_; }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // True when the object is on the stage and it and every ancestor is visible.
    bool visibleOnStage() const;

    Affine localTransform() const;
    Affine stageTransform() const;
    Point localToGlobal(Point p) const { return stageTransform().apply(p); }
    Point globalToLocal(Point p) const { return stageTransform().inverted().apply(p); }

    // Bounds of the object's own content (for a clip: of its visible children) in its own
    // coordinates, and the same bounds mapped to stage coordinates.
    virtual Rect contentBounds() const = 0;
    Rect stageBounds() const { return stageTransform().mapRect(contentBounds()); }
    // Bounding-box overlap of two objects in stage coordinates.
    bool overlaps(const DisplayObject& other) const { return stageBounds().intersects(other.stageBounds()); }

    // Listeners are keyed: adding again under the same type and key replaces the handler in
    // its place. An event runs the handlers registered when it reached the object.
    void addEventListener(EventType type, const std::string& key, EventHandler handler);
    void removeEventListener(EventType type, const std::string& key);
    void removeAllEventListeners();
    bool hasEventListener(EventType type) const;
    // Runs this object's own listeners for `event` (no bubbling); see dispatchBubbling().
    void notify(const Event& event);

    // Tells the stage that what it shows changed. Cheap; called by every setter.
    void changed();

protected:
    friend class Clip;
    ObjectKind kind_;
    std::string name_;
    KeyState state_;
    bool visible_ = true;
    std::optional<GlowFilter> glow_;
    Clip* parent_ = nullptr;
    Stage* ownerStage_ = nullptr;  // set on the stage's root clip only

private:
    struct Listener {
        EventType type;
        std::string key;
        EventHandler handler;
    };
    std::vector<Listener> listeners_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

// Sends `type` at stage point `at` to `target` and then to each ancestor in turn, until a
// handler stops it. The chain is fixed before the first handler runs, so handlers may
// remove objects from the tree safely.
void dispatchBubbling(DisplayObject& target, EventType type, Point at);

}  // namespace qv::display
