// What every object kind shares; see scene_object.h.
#include "level/objects/scene_object.h"

namespace qv::level::objects {

using display::Event;
using display::EventType;

namespace {
// Gives scene objects their shared groundwork: finding host and data, offering items, arming taps
// and delaying calls. bind() fills host_ and data_, which the item methods and later() rely on, so
// it has to come first. A tap on an offered item asks the host to pick it up; if that succeeds,
// the image is hidden and disarmed and itemTaken() lets the derived class react.
constexpr const char* kTapKey = "sceneObject";
}

ObjectHost* hostOf(const display::DisplayObject& object) {
    for (auto* p = object.parent(); p; p = p->parent()) {
        if (auto* host = dynamic_cast<ObjectHost*>(p)) return host;
    }
    return nullptr;
}

bool SceneObject::bind() {
    host_ = hostOf(*this);
    data_ = host_ ? host_->objectData(name()) : nullptr;
    if (!data_) takeNoTouches();
    return data_ != nullptr;
}

// Also true without a host or data, so offerItem() arms nothing on an object that isn't bound.
bool SceneObject::isView() const { return !host_ || !data_ || host_->currentScene() != data_->scene; }

bool SceneObject::taken(const ItemData& item) const {
    return host_ && host_->flag("obj_taken" + std::to_string(item.id));
}

std::shared_ptr<display::Clip> SceneObject::childClip(std::string_view name) const {
    return std::dynamic_pointer_cast<display::Clip>(getChildByName(name));
}

void SceneObject::showChild(std::string_view name, bool shown) {
    if (auto c = getChildByName(name)) c->setVisible(shown);
}

void SceneObject::offerItem(const ItemData& item) {
    auto image = getChildByName(item.image);
    if (taken(item)) {
        if (image) image->setVisible(false);
        if (!item.hotspot.empty()) host_->hideRoomHotspot(item.hotspot);
        return;
    }
    if (!image || isView()) return;
    image->setVisible(true);
    // The handler is stored on the image itself, so it holds a weak pointer; a strong one could
    // keep the image alive through its own listener.
    arm(*image, [this, item, weak = std::weak_ptr<display::DisplayObject>(image)](const Event& e) {
        auto shown = weak.lock();
        if (!shown || !host_ || !shown->visible()) return;
        if (!host_->pickUp(item.id, e.stage)) return;  // the inventory refused: it stays
        shown->setVisible(false);
        disarm(*shown);
        itemTaken();
    });
}

// An empty item list gives true. data_ is read unchecked, so bind() must have succeeded.
bool SceneObject::allTaken() const {
    for (const ItemData& item : data_->items) {
        if (!taken(item)) return false;
    }
    return true;
}

void SceneObject::offerItems() {
    for (const ItemData& item : data_->items) offerItem(item);
}

void SceneObject::arm(display::DisplayObject& target, std::function<void(const Event&)> onTap) {
    if (auto* c = dynamic_cast<display::Clip*>(&target)) {
        c->setMouseEnabled(true);
        // A clip armed as a whole is one target, whatever it is drawn with.
        if (c != this) c->setMouseChildren(false);
    }
    target.addEventListener(EventType::Tap, kTapKey, std::move(onTap));
}

void SceneObject::disarm(display::DisplayObject& target) { target.removeEventListener(EventType::Tap, kTapKey); }

void SceneObject::takeNoTouches() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SceneObject::later(time::Millis delay, std::function<void()> task) {
    if (!host_) return;
    host_->sceneTimers().after(delay, [weak = std::weak_ptr<display::DisplayObject>(shared_from_this()),
                                       task = std::move(task)] {
        auto self = weak.lock();
        // self holds the object for the length of the task, so a this captured in the task stays
        // valid even if the task takes the object off its scene.
        if (self && self->onStage()) task();
    });
}

}  // namespace qv::level::objects
