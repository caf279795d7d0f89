// Level 1's inventory: the 49 slots of the strip with their set-up and restore, the pick-up
// with its flight, the press, the drag and the release with the use rules, the closing of a
// gap and the scroll; see game_mc_1.h.
//
// The strip's truth is in `placed` and the slots' pages; the two saved lists are rebuilt from
// them after every change, so they always describe the strip the player sees.
#include <cmath>

#include "content/item_names.h"
#include "level/level1/game_mc_1.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace qv::level::level1 {

using display::Clip;
using display::Event;
using display::EventType;
using display::Point;
using runtime::kInventorySlots;

namespace {

// The slots i1 to i49 sit under this clip, and scrolling moves the clip itself, so a slot's own x
// and y stay valid at whatever step the strip stands.
constexpr const char* kSlots = "mcContent.mcContainer";
// The strip's window in the inventory bar (stage units, the bar's own frame between its two
// arrows): slots outside it are not drawn.
constexpr double kWindowTop = 154;
constexpr double kWindowBottom = 446;

}  // namespace

std::shared_ptr<Clip> GameMc_1::slot(int k) const {
    return std::dynamic_pointer_cast<Clip>(findByPath(std::string(kSlots) + ".i" + std::to_string(k)));
}

// A slot's frame number is its item number. `placed` has to be asked first, because emptySlot
// leaves the old frame on the hidden clip; an empty slot, a number out of range or a missing clip
// gives 0.
int GameMc_1::itemIn(int k) const {
    if (k < 1 || k > kInventorySlots || !placed[k]) return 0;
    auto s = slot(k);
    return s ? s->currentFrame() : 0;
}

// Items 1 and 2 cross over: item 1 sets obj_hit[2] and item 2 sets obj_hit[1]. The pairs must
// agree with the rules in upFun, or hideinventary would bring back an item already used or drop
// one still held.
bool* GameMc_1::useFlagOf(int item) {
    Data_1& d = data();
    switch (item) {
        case 1: return &d.obj_hit[2];
        case 2: return &d.obj_hit[1];
        case 3: return &d.i_hit[3];
        case 4: return &d.i_hit[4];
        case 5: return &d.i_hit[5];
        case 6: return &d.i_hit[6];
        case 7: return &d.i_hit[7];
        case 8: return &d.obj_hit[3];
        default: return nullptr;  // the scroll and the bat are never used up
    }
}

// Searches the flag list for the saved key and hands back the field itself, so the caller can
// write through it. An unknown name gives null, on which clickFunction refuses the pick-up.
bool* GameMc_1::flagOf(const std::string& name) {
    for (auto& [key, field] : data().flags()) {
        if (key == name) return field;
    }
    return nullptr;
}

// ---------------------------------------------------------------- set-up and restore

void GameMc_1::inventorySetUp() {
    // The layout's positions of strip and thumb are noted before anything scrolls; showStripStart
    // returns both to them.
    if (auto c = clipAt(kSlots)) {
        Nx = c->x();
        Ny = c->y();
    }
    if (mcScrollbar) {
        if (auto thumb = mcScrollbar->findByPath("mcTrack.mcDrag")) {
            Nx1 = thumb->x();
            Ny1 = thumb->y();
        }
        if (auto fwd = mcScrollbar->findByPath("mcDownRight"))
            fwd->addEventListener(EventType::Press, "scroll", [this](const Event&) { onArrowUP(); });
        if (auto back = mcScrollbar->findByPath("mcUpLeft"))
            back->addEventListener(EventType::Press, "scroll", [this](const Event&) { onArrowDown(); });
    }
    if (auto table = content::TextTable::builtIn()) names_ = std::move(*table);
}

void GameMc_1::inventoryStart(bool /*fresh*/) { hideinventary(); }

// Rebuilds the strip in a fixed order: all slots emptied, the saved items placed, the slots' home
// positions noted and the listeners added, then gaps closed and the lists written anew. Without
// the "saved" key the strip stays empty and each slot gets an empty record.
void GameMc_1::hideinventary() {
    // Entry 0 is a filler, so that posXY[k] belongs to slot k.
    posXY.assign(1, Point{});
    for (int k = 1; k <= kInventorySlots; ++k) emptySlot(k);
    const bool saved = sharedobj && sharedobj->data && sharedobj->data->has("saved");
    if (saved) {
        // The lists were checked when the record was read; here they are checked against the
        // flags: only an item taken and not used up is held, and every such item is.
        Data_1& d = data();
        // Marks the items the lists have placed, so that the second pass adds just those that are
        // missing.
        std::array<bool, Data_1::kItems + 1> held{};
        const auto n = std::min(d.invShownHint.size(), d.invFrameHint.size());
        for (std::size_t j = 0; j < n; ++j) {
            const int k = d.invShownHint[j].asInt();
            const int item = d.invFrameHint[j].asInt();
            const bool* used = useFlagOf(item);
            if (!d.obj_taken[item] || (used && *used)) continue;
            putInSlot(k, item, true);
            held[item] = true;
        }
        // An item whose flag says taken but which the lists did not name goes to the first free
        // slot. With items 3 and 5 taken and only 3 listed in slot 1, item 5 lands in slot 2.
        for (int item = 1; item <= Data_1::kItems; ++item) {
            const bool* used = useFlagOf(item);
            if (held[item] || !d.obj_taken[item] || (used && *used)) continue;
            for (int k = 1; k <= kInventorySlots; ++k) {
                if (placed[k]) continue;
                putInSlot(k, item, true);
                break;
            }
        }
    } else {
        for (int k = 1; k <= kInventorySlots; ++k) store("inven" + std::to_string(k), record::Array());
    }
    for (int k = 1; k <= kInventorySlots; ++k) {
        auto s = slot(k);
        // A missing slot still gets an entry, which keeps the later indexes in step with the slot
        // numbers.
        posXY.push_back(s ? Point{s->x(), s->y()} : Point{});
        if (!s) continue;
        // The slot is captured weakly, since a listener that owned the clip it hangs on would keep
        // that clip alive.
        s->addEventListener(EventType::Press, "downFun", [this, weak = std::weak_ptr<Clip>(s)](const Event&) {
            if (auto pressed = weak.lock()) downFun(*pressed);
        });
        s->addEventListener(EventType::Out, "mouseOut", [this](const Event&) {
            if (auto t = hudText("txtObject")) t->setText("");
        });
    }
    addEventListener(EventType::Release, "upFun", [this](const Event& e) { upFun(e.stage); });
    addEventListener(EventType::Move, "drag", [this](const Event& e) { followFinger(e.stage); });
    addEventListener(EventType::Out, "dragOut", [this](const Event& e) {
        // The finger left the level: off the stage, or out of the scene clip itself.
        const bool offStage = e.stage.x < 0 || e.stage.y < 0 || e.stage.x > display::Stage::kWidth ||
                              e.stage.y > display::Stage::kHeight;
        if (e.target == this || offStage) dragCancelled();
    });
    if (saved) {
        // Packing comes before restore, because restore writes down whatever slots the items stand
        // in at that moment.
        packSlots();  // a restored strip with a gap (an item dropped above) is closed up
        restore();
    }
    showStripStart();
}

// The listener names must be the ones given in hideinventary. A drag under way is simply forgotten
// here; the item is not put back in its place.
void GameMc_1::removeInventoryHandlers() {
    for (auto type : {EventType::Release, EventType::Move, EventType::Out}) {
        removeEventListener(type, type == EventType::Release ? "upFun" : type == EventType::Move ? "drag" : "dragOut");
    }
    for (int k = 1; k <= kInventorySlots; ++k) {
        if (auto s = slot(k)) {
            s->removeEventListener(EventType::Press, "downFun");
            s->removeEventListener(EventType::Out, "mouseOut");
        }
    }
    clicked = false;
    globalMc.reset();
}

// Changes the strip but not the saved lists, so whoever calls it has to run restore once the moves
// are done. `shown` is false while the item is still in flight.
void GameMc_1::putInSlot(int k, int item, bool shown) {
    if (k < 1 || k > kInventorySlots) return;
    placed[k] = true;
    if (auto s = slot(k)) {
        s->gotoAndStop(item);
        s->setVisible(shown);
        display::setTextOf(s->findByPath("strName").get(), "i" + std::to_string(item));
    }
}

void GameMc_1::emptySlot(int k) {
    placed[k] = false;
    if (auto s = slot(k)) s->setVisible(false);
}

// Writes the strip into two parallel lists, slot numbers and item numbers, matched by index. Item
// 3 in slot 1 and item 1 in slot 2 give 1, 2 and 3, 1. Each slot also gets its own inven record,
// an empty one if nothing is in it.
void GameMc_1::restore() {
    Data_1& d = data();
    d.invShownHint = record::Array();
    d.invFrameHint = record::Array();
    for (int k = 1; k <= kInventorySlots; ++k) {
        const std::string key = "inven" + std::to_string(k);
        if (!placed[k]) {
            store(key, record::Array());
            continue;
        }
        const int item = itemIn(k);
        d.invShownHint.push(k);
        d.invFrameHint.push(item);
        store(key, record::Array{true, true, item, "i" + std::to_string(item)});
    }
    store("invShownHint", d.invShownHint.clone());
    store("invFrameHint", d.invFrameHint.clone());
}

// ---------------------------------------------------------------- pick-up

bool GameMc_1::clickFunction(int id, const std::string& flagName, Point from) {
    bool* flag = flagOf(flagName);
    // All refusals come before the first change, so a false return leaves strip, flags and lock as
    // they were. A flag already set means the item was taken before, which stops a second tap from
    // adding it twice.
    if (id < 1 || id > Data_1::kItems || !flag || *flag) return false;
    if (placed[kInventorySlots]) return false;  // every slot held: nothing to shift into
    hintcheck = false;
    GlowVisFalseFun();
    // The lock taken here is released in OncompleteFunction1, so every way out from here on has to
    // end there.
    state().enablefalse();
    // Shifts each item one slot down to free slot 1, working from the bottom so that slot k + 1 is
    // already vacant when k moves. With items in 1 and 2, slot 2 goes to 3 first, then 1 to 2; the
    // other direction would overwrite the second item.
    for (int k = kInventorySlots - 1; k >= 1; --k) {
        if (!placed[k]) continue;
        auto s = slot(k);
        putInSlot(k + 1, itemIn(k), s ? s->visible() : true);
        // lastobj names a slot, not an item, so it has to move along with the item it points at.
        if (lastobj == "i" + std::to_string(k)) lastobj = "i" + std::to_string(k + 1);
        emptySlot(k);
    }
    showStripStart();
    // The shift has left slot 1 empty, so the search stops there at once.
    int target = 1;
    while (target <= kInventorySlots && placed[target]) ++target;
    // Held from the tap: a level left during the flight keeps the item.
    putInSlot(target, id, false);
    *flag = true;
    store(flagName, true);
    // hideinventary looks for this key to decide whether there is a strip to restore.
    store("saved", std::string("saved"));
    restore();

    auto flying = std::dynamic_pointer_cast<Clip>(getClass("InvItem"));
    auto marker = findByPath("pobjMc");
    // Runs when the flight lands: the flying copy goes, then the real slot appears and grows from
    // nothing. Until then the slot is hidden, so the item is not seen twice.
    auto arrive = [this, target, weak = std::weak_ptr<Clip>(flying)] {
        if (auto f = weak.lock(); f && f->parent()) f->parent()->removeChild(f.get());
        auto s = slot(target);
        // Without a slot clip there is nothing to grow, but the pick-up must still end, or the
        // lock would stay on.
        if (!s) return OncompleteFunction1();
        s->setVisible(true);
        s->setScale(0);
        fitSlotsToWindow();
        timers().tween(s, {.scaleX = 1, .scaleY = 1}, kGrow, tween::Ease::QuadOut, [this] { OncompleteFunction1(); });
    };
    // With no flying clip or no landing marker the flight is skipped; the item is already stored,
    // so just the arrival remains.
    if (!flying || !marker) {
        arrive();
        return true;
    }
    flying->gotoAndStop(id);
    // The tap point comes in stage coordinates and the flying clip becomes a child of the level,
    // so both ends of the flight are converted to the level's own frame.
    const Point p = globalToLocal(from);
    flying->setPosition(p.x, p.y);
    addChild(flying);
    const Point to = globalToLocal(marker->localToGlobal({0, 0}));
    timers().tween(flying, {.x = to.x, .y = to.y, .scaleX = 0.5, .scaleY = 0.5}, kFlight, tween::Ease::QuadOut, arrive);
    return true;
}

void GameMc_1::OncompleteFunction1() {
    endTutorialOnCandy();
    state().enabletrue();
    hintcheck = true;
}

// ---------------------------------------------------------------- press, drag, release

void GameMc_1::downFun(Clip& pressed) {
    hintcheck = false;
    invhintcheck = false;
    // The slot number is read from the clip's name after its first letter: "i12" gives 12.
    const int k = std::atoi(pressed.name().c_str() + 1);
    const int item = itemIn(k);
    // One item at a time: a press during a drag, or on an empty slot, starts nothing.
    if (!clicked && item != 0) {
        globalMc = std::static_pointer_cast<Clip>(pressed.shared_from_this());
        CFrameL = item;
        clicked = true;
        // Raised above its neighbours so that they do not cover it during the drag. This changes
        // the drawing order but not the names, by which slot() finds the clips.
        if (auto strip = pressed.parent()) strip->setChildIndex(&pressed, strip->numChildren() - 1);
        if (item == 9) {
            const std::string label = currentLabel();
            // The first four letters are tested one by one, and a single match is enough to block
            // the view. "main1" (m, a, i, n) and "zoom9" (z, o, o, m) match none, so the scroll
            // opens there.
            const bool blocked = (label.size() > 0 && label[0] == 'i') || (label.size() > 1 && label[1] == 'n') ||
                                 (label.size() > 2 && label[2] == 'e') || (label.size() > 3 && label[3] == 'r');
            if (!blocked) openExamineView(pressed);
            endPress();  // the scroll is never dragged
        } else {
            press_ = {pressed.x(), pressed.y()};
            pressed.setAlpha(1);  // drawn wherever the finger takes it
        }
    }
    const std::string number = bridge().str3;
    if (auto t = hudText("txtObject"); t && names_) {
        t->setText(std::string(content::itemName(*names_, 1, item, number == "0" ? "" : number)));
    }
}

void GameMc_1::followFinger(Point at) {
    if (!clicked || !globalMc || !globalMc->parent()) return;
    const auto b = globalMc->stageBounds();
    const Point centre = globalMc->parent()->globalToLocal(at);
    // The item's centre under the finger.
    const Point origin = globalMc->parent()->globalToLocal({b.x, b.y});
    // The bounds' corner may differ from the clip's own origin, so the gap between them is added
    // back. With the origin 20 right of the left edge, a width of 40 and the finger at 100, x
    // becomes 100 - 20 + 20 = 100.
    globalMc->setPosition(centre.x - (b.width / 2) + (globalMc->x() - origin.x),
                          centre.y - (b.height / 2) + (globalMc->y() - origin.y));
}

// Ends a press however it went: the slot returns to its home position, not to where it was
// dropped. The window check runs last because it measures the slot's place, and it undoes the full
// alpha set for the drag.
void GameMc_1::endPress() {
    if (globalMc) {
        const int k = std::atoi(globalMc->name().c_str() + 1);
        if (k >= 1 && k < static_cast<int>(posXY.size())) globalMc->setPosition(posXY[k].x, posXY[k].y);
    }
    clicked = false;
    globalMc.reset();
    fitSlotsToWindow();
}

void GameMc_1::dragCancelled() {
    if (!clicked) return;
    endPress();
    if (!invhintcheck) hintcheck = true;
}

// Succeeds only if the dragged item, the scene and an unused flag all fit, the receptacle is
// visible and still on frame 1, and the two clips overlap. Only then is the flag set and stored; a
// failed try changes nothing.
bool GameMc_1::useOn(int item, const char* sceneLabel, const char* target, bool& flag, const std::string& key) {
    if (CFrameL != item || flag || currentLabel() != sceneLabel || !globalMc) return false;
    auto receptacle = std::dynamic_pointer_cast<Clip>(findByPath(target));
    if (!receptacle || !receptacle->visible() || receptacle->currentFrame() != 1) return false;
    if (!receptacle->overlaps(*globalMc)) return false;
    flag = true;
    store(key, true);
    return true;
}

// Does nothing until all three parts are in, and nothing again once solved, so upFun can call it
// for both holders after any use. The result is stored at once; the delay affects just the
// animation.
void GameMc_1::holderCompletion(const char* target, bool a, bool b, bool c, bool& solved, const std::string& key) {
    if (solved || !(a && b && c)) return;
    solved = true;
    store(key, true);
    playsound("slide");
    // The scene's timer: a holder left within the 200 ms shows filled on the next visit.
    sceneTimers().after(200, [this, path = std::string(target)] {
        // Looked up afresh when the timer fires, so a holder that is gone by then is simply
        // skipped.
        if (auto holder = std::dynamic_pointer_cast<Clip>(findByPath(path))) holder->gotoAndPlay(2);
    });
}

void GameMc_1::upFun(Point at) {
    if (!clicked || !globalMc) return;
    // Puts the item under the release point first, since useOn tests the overlap where the item
    // now stands.
    followFinger(at);
    if (std::hypot(globalMc->x() - press_.x, globalMc->y() - press_.y) < 1) {
        // Pressed and released without moving: a look, not a use.
        endPress();
        if (!invhintcheck) hintcheck = true;
        return;
    }
    Data_1& d = data();
    struct Rule {
        int item;
        const char* scene;
        const char* target;
        bool* flag;
        const char* key;
        const char* image;  // the holder's image shown, or null
    };
    // Each item has one rule, and its flag is the one useFlagOf names: item 1 fills puz9.i2 and
    // sets obj_hit[2]. Items 3 and 4 have no image because their target plays its own frames
    // instead.
    const Rule rules[] = {
        {3, "main1", "puz2", &d.i_hit[3], "i_hit3", nullptr},    {4, "zoom4", "puz4", &d.i_hit[4], "i_hit4", nullptr},
        {5, "zoom8", "puz8", &d.i_hit[5], "i_hit5", "puz8.i5"}, {6, "zoom8", "puz8", &d.i_hit[6], "i_hit6", "puz8.i6"},
        {7, "zoom8", "puz8", &d.i_hit[7], "i_hit7", "puz8.i7"}, {2, "zoom9", "puz9", &d.obj_hit[1], "obj_hit1", "puz9.i1"},
        {1, "zoom9", "puz9", &d.obj_hit[2], "obj_hit2", "puz9.i2"}, {8, "zoom9", "puz9", &d.obj_hit[3], "obj_hit3", "puz9.i3"},
    };
    bool used = false;
    for (const Rule& r : rules) {
        if (!useOn(r.item, r.scene, r.target, *r.flag, r.key)) continue;
        used = true;
        if (r.item == 3 || r.item == 4) {
            if (auto target = std::dynamic_pointer_cast<Clip>(findByPath(r.target))) target->gotoAndPlay(2);
        } else {
            show(r.image, true);
        }
        break;
    }
    // Read before endPress, which lets go of the clip.
    const int k = std::atoi(globalMc->name().c_str() + 1);
    endPress();
    if (used) {
        emptySlot(k);
        hintcheck = false;
        holderCompletion("puz8", d.i_hit[5], d.i_hit[6], d.i_hit[7], d.puzzlesolved[6], "puzzlesolved6");
        holderCompletion("puz9", d.obj_hit[1], d.obj_hit[2], d.obj_hit[3], d.puzzlesolved[7], "puzzlesolved7");
        rearrange();
    }
    if (!invhintcheck) hintcheck = true;
}

// ---------------------------------------------------------------- closing a gap

void GameMc_1::rearrange() {
    // The flag rises 300 ms after a use, and the next press in downFun lowers it again.
    sceneTimers().after(300, [this] { invhintcheck = true; });
    packSlots();
    restore();
}

void GameMc_1::packSlots() {
    // Every item after a gap moves up, in order, however many gaps there are.
    int to = 1;
    // `to` is the next slot to fill and never runs ahead of k, so an item moves only into a slot
    // already free. Items in 1, 3 and 4 end in 1, 2 and 3, in the same order.
    for (int k = 1; k <= kInventorySlots; ++k) {
        if (!placed[k]) continue;
        if (k != to) {
            auto from = slot(k);
            const bool examined = lastobj == "i" + std::to_string(k);
            putInSlot(to, itemIn(k), from ? from->visible() : true);
            if (examined) lastobj = "i" + std::to_string(to);
            emptySlot(k);
        }
        ++to;
    }
}

// ---------------------------------------------------------------- scroll

void GameMc_1::showStripStart() {
    // Strip, thumb and step count go back together, because the arrows trust scr_count to say
    // where the strip stands.
    if (auto c = clipAt(kSlots)) c->setPosition(Nx, Ny);
    if (mcScrollbar) {
        if (auto thumb = mcScrollbar->findByPath("mcTrack.mcDrag")) thumb->setPosition(Nx1, Ny1);
    }
    scr_count = 0;
    fitSlotsToWindow();
}

void GameMc_1::fitSlotsToWindow() {
    // No clipping in the display tree: a slot outside the bar's window is drawn transparent
    // and takes no touch, whatever its occupancy.
    for (int k = 1; k <= kInventorySlots; ++k) {
        auto s = slot(k);
        if (!s) continue;
        const auto b = s->stageBounds();
        // One unit of slack on either side, so a slot must lie within 153 to 447. One that is
        // partly outside is hidden whole. Alpha is used, not visibility, because visibility tells
        // whether the slot shows an item.
        const bool inside = b.y >= kWindowTop - 1 && b.y + b.height <= kWindowBottom + 1;
        s->setAlpha(inside ? 1 : 0);
        s->setMouseEnabled(inside);
    }
}

void GameMc_1::onArrowUP() {
    allowAutoHints();
    // The count is checked against the limits here and in onArrowDown; scroll itself does not
    // check them.
    if (scr_count < kScrollSteps) scroll(+1);
}

void GameMc_1::onArrowDown() {
    allowAutoHints();
    if (scr_count >= 1) scroll(-1);
}

void GameMc_1::scroll(int direction) {
    auto strip = clipAt(kSlots);
    // Pressing an arrow during a pick-up or another scroll is ignored, so two movements cannot
    // start from a half-way position.
    if (!strip || state().locked()) return;
    if (direction > 0) ++scr_count;
    state().enablefalse();
    // The strip first overshoots by kScrollStep and then settles back by kScrollSettle, so one
    // step moves it by the difference of the two.
    const double first = strip->y() - direction * kScrollStep;
    auto done = [this, direction] {
        fitSlotsToWindow();
        // The lock is held for about 300 + 200 + 50 = 550 ms in all. Going forward the count rises
        // at the start, going back it falls here. scrollfun comes last, when slots, count and lock
        // are all settled, so a waiting hint sees the new position.
        timers().after(50, [this, direction] {
            if (direction < 0) --scr_count;
            state().enabletrue();
            scrollfun();
        });
    };
    timers().tween(strip, {.y = first}, 300, tween::Ease::ExpoOut, [this, strip, direction, first, done] {
        timers().tween(strip, {.y = first + direction * kScrollSettle}, 200, tween::Ease::ExpoOut, done);
    });
}

}  // namespace qv::level::level1
