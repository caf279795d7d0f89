// SceneObject, what every object kind shares: it finds its host and its data when it appears,
// tells a view (the object shown outside its own scene, which takes no touches) from the
// object itself, offers items for the pick-up and schedules its delayed calls on the scene's
// timers, guarded so that none reaches an object that is gone.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "level/objects/object_host.h"

namespace qv::level::objects {

// The host among the ancestors of `object`, or null.
ObjectHost* hostOf(const display::DisplayObject& object);

class SceneObject : public display::Clip {
protected:
    // Looks up host and data; false when either is missing (the object then stays inert).
    bool bind();
    bool isView() const;
    bool taken(const ItemData& item) const;
    // An item image: hidden once taken (and its close-up's hotspot hidden in the room), else
    // a tap target for the pick-up, except in a view.
    void offerItem(const ItemData& item);
    void offerItems();
    // After a pick-up from this object.
    virtual void itemTaken() {}
    bool allTaken() const;
    std::shared_ptr<display::Clip> childClip(std::string_view name) const;
    void showChild(std::string_view name, bool shown);
    void arm(display::DisplayObject& target, std::function<void(const display::Event&)> onTap);
    void disarm(display::DisplayObject& target);
    // A view, or an object that must not take touches of its own any more.
    void takeNoTouches();
    // A delayed call that runs only while this object is still on its scene.
    void later(time::Millis delay, std::function<void()> task);

    ObjectHost* host_ = nullptr;
    const ObjectData* data_ = nullptr;
};

}  // namespace qv::level::objects
