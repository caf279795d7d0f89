// What a scene object asks of the scene it stands in, and what makes one instance differ from
// the next (ObjectData: its item, flag, receptacle, solution). The scene clip of a level
// implements ObjectHost; an object finds it among its ancestors when it appears and reads its
// own data there by its instance name, so the object kinds know nothing of any one level.
//
// Every object keeps its state only in the level's flags and rebuilds itself from them each
// time it appears. Its delayed calls and tweens go through the scene's own timers, which the
// scene cancels whenever it is left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/runtime/scene_timers.h"
#include "platform/display/clip.h"

namespace qv::level::objects {

// An item an object offers: its id, the image child that shows it, and the room's hotspot
// of the close-up that is hidden once the item is taken (empty for none).
struct ItemData {
    int id = 0;
    std::string image;
    std::string hotspot;
};

struct ObjectData {
    // The scene where the object is played; anywhere else it is a view that only shows state.
    std::string scene{};
    // The flag that says the object's step is done: a box's or lock's "puzzlesolvedN", a
    // receptacle's use flag, a holder's "puzzlesolvedN", the ring puzzle's "num4_Corrected".
    std::string flag{};
    int openFrame = 0;  // a box's or lock's open frame; 0: the clip's last frame
    std::vector<ItemData> items{};
    std::string bubble{};    // the hint bubble hidden at frame 2 (empty for none)
    bool variantA = false;   // see each kind
    bool clearsHints = false;  // a box: the tap clears the hint overlays
    // Code lock: the dial pages of the solution, and the flag without which it is refused.
    std::vector<int> code{};
    std::string needs{};
    // Holder: per slot the use flag and the image child; the flag whose set state opens it
    // (a ring puzzle solved) and the scene its filling leads to when that flag is not set.
    struct Slot {
        std::string flag{};
        std::string image{};
    };
    std::vector<Slot> slots{};
    std::string opens{};
    std::string leadsTo{};
    // The object's own control that is hidden once every item it offers is taken.
    std::string spentControl{};
    // Receptacle: the hotspot its last frame hides in the room once `hideNeeds` is set too,
    // and the hint slot its last frame marks as seen (0 for none).
    std::string hides{};
    std::string hideNeeds{};
    int hintSlot = 0;
};

class ObjectHost {
public:
    virtual ~ObjectHost() = default;

    // The data of the instance named `name`, or null: an unknown object stays inert.
    virtual const ObjectData* objectData(std::string_view name) const = 0;
    virtual std::string currentScene() const = 0;
    virtual bool flag(std::string_view key) const = 0;
    // Sets the flag in the level's state and its record in the same step.
    virtual void setFlag(std::string_view key) = 0;
    // "itemcollect" and the pick-up into the inventory from the stage point `from`; false
    // (nothing taken) when the inventory refuses it.
    virtual bool pickUp(int item, display::Point from) = 0;
    // Hides the room's hotspot `name`; only while the room is the current scene.
    virtual void hideRoomHotspot(std::string_view name) = 0;
    // Shows or hides a part of the scene clip (a hint bubble, a hint animation, a panel).
    virtual void showPart(std::string_view path, bool shown) = 0;
    virtual std::shared_ptr<display::DisplayObject> part(std::string_view path) const = 0;
    virtual void clearHintOverlays() = 0;
    // The input lock held by an object; released by the scene if the object goes first.
    virtual void holdInput(bool on) = 0;
    virtual void allowAutoHints(bool on) = 0;
    virtual void markHintSlotSeen(int slot) = 0;
    virtual void goToScene(std::string_view label) = 0;
    // The scene's own timers, cancelled whenever the scene is left or the level goes.
    virtual runtime::SceneTimers& sceneTimers() = 0;
};

}  // namespace qv::level::objects
