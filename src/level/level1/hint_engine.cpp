// Level 1's hint engine: the request, the paid check, the answer and the showing of every
// form of hint on the game screen's overlays; see hint_engine.h.
#include "level/level1/hint_engine.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "level/contract/level_host.h"
#include "level/level1/game_mc_1.h"
#include "level/level1/hint_bubble.h"
#include "platform/display/text_field.h"

namespace qv::level::level1 {

using display::Clip;
using display::Event;
using display::EventType;

namespace {

constexpr const char* kRoomGlow = "BGHintpath_mc";
constexpr const char* kHandPages = "FreeZoomHintpath_mc";
constexpr const char* kBackPages = "DownHintpath_mc";
constexpr const char* kItemPages = "InvenHintpath_mc";
constexpr const char* kNote = "Hintnot_mc";
constexpr const char* kTextPages = "mcHintContainer";
constexpr int kItemOutOfView = 7;
constexpr int kItemInView = 8;

// A paid key is the level number and the hint id as decimal text ("17": level 1, hint 7);
// a list may hold it as text or as the number it spells.
bool keyListed(const record::Array& list, const std::string& key) {
    for (const auto& v : list) {
        const auto number = v.toInt();
        if (v.isText() ? v.asText() == key : (number && std::to_string(*number) == key)) return true;
    }
    return false;
}

}  // namespace

Clip* HintEngine::overlay(std::string_view name) const {
    return dynamic_cast<Clip*>(game_.findByPath(name).get());
}

bool HintEngine::tutorialRuns() const { return !game_.data().tutovar; }

bool HintEngine::guidedPlay() const { return game_.tutorialSkipShown(); }

// ---------------------------------------------------------------- set-up

void HintEngine::setUp() {
    endHandMove(false);
    game_.timers().cancel(noteTimer_);
    HID = zoomID = ComeId = invDisNo = DummyNo = 0;
    backGoLabel = GameMc_1::kRoom;
    HEnterCom = HintFinD = GetFin = reomvFin = reomvFin1 = HEnterCom123 = GolwDISINV = false;
    GetFinNo = FHitHHno = HitHHno = kMLL = 0;
    seeHintArr.fill(0);
    NewSeeHint.fill(0);
    jArr.fill(0);
    inRoom_ = false;
    askedIn_.clear();
    ++request_;  // an answer to a request of an earlier visit shows nothing
    marker_ = std::dynamic_pointer_cast<Clip>(game_.getClass("Hintani_mc"));
    if (marker_) {
        marker_->setName("Hintani_mc");
        marker_->setMouseEnabled(false);
        marker_->setMouseChildren(false);
    }
    hand_ = std::dynamic_pointer_cast<Clip>(game_.getClass("Hand_mc"));
    if (hand_) {
        hand_->setName("Hand_mc");
        hand_->setVisible(false);
        hand_->setMouseEnabled(false);
    }
    for (const char* name : {kRoomGlow, kHandPages, kBackPages, kItemPages, kNote}) {
        if (auto* o = overlay(name)) {
            o->setMouseEnabled(false);
            o->setMouseChildren(false);
            o->setVisible(name == std::string_view(kNote));
            o->gotoAndStop(1);
        }
    }
    if (auto* texts = overlay(kTextPages)) {
        // Any text page closes on a tap, whichever scene opened it.
        texts->addEventListener(EventType::Press, "hideHint", [texts](const Event&) { texts->setVisible(false); });
    }
    if (auto button = game_.mcGamePlayUI ? game_.mcGamePlayUI->findByPath("BGhint") : nullptr) {
        button->setVisible(true);
        if (auto* face = dynamic_cast<Clip*>(button.get())) {
            if (auto mc = face->getChildByName("Mc")) mc->setVisible(false);
        }
    }
    wireButton(true);
}

void HintEngine::wireButton(bool on) {
    auto button = game_.mcGamePlayUI ? game_.mcGamePlayUI->findByPath("BGhint") : nullptr;
    // From the exit door's tap on the button stays unhooked (the door unhooks it itself).
    if (on && game_.data().puzzlesolved[8]) on = false;
    buttonWired_ = on && button;
    if (!button) return;
    // The scene clip's end text unhooks the same key.
    if (on) {
        button->addEventListener(EventType::Press, "hint", [this](const Event&) { NewHintShow_Fun(); });
    } else {
        button->removeEventListener(EventType::Press, "hint");
    }
}

// ---------------------------------------------------------------- request

void HintEngine::NewHintShow_Fun() {
    if (auto* note = overlay(kNote)) note->setVisible(true);
    HintCountFun1();
}

HintFacts HintEngine::facts() const {
    HintFacts f;
    f.label = game_.currentLabel();
    f.data = &game_.data();
    f.stateOf = [this](std::string_view clip) {
        auto* c = overlay(clip);
        if (!c) return std::string();
        // A clip shows its first state only on that state's own frame: a clip that has played
        // on from it (the lamp knocked off its hook, a box opening) is past it, though no later
        // label has come yet.
        std::string label = c->currentLabel();
        if (label == "a1" && c->currentFrame() != c->frameOfLabel("a1")) label.clear();
        return label;
    };
    for (std::size_t i = 1; i < main1Arr.size(); ++i) {
        auto hotspot = game_.findByPath("zoom" + std::string(main1Arr[i]));
        f.hotspotOffered[i] = hotspot && hotspot->visible() && seeHintArr[i] == 0;
    }
    for (std::size_t j = 1; j < NewInvHint.size(); ++j) {
        bool held = false;
        for (int k = 1; k < runtime::kInventorySlots; ++k) {
            auto s = game_.slot(k);
            if (s && s->visible() && game_.itemIn(k) == NewInvHint[j]) held = true;
        }
        f.lastItemOffered[j] = held && NewSeeHint[j] == 0;
    }
    f.tutorial = tutorialRuns();
    return f;
}

void HintEngine::HintCountFun1() {
    if (marker_) marker_->setVisible(true);
    GlowVisFalseFun();
    HEnterCom = false;
    const HintFacts f = facts();
    HintChoice choice = chooseHint(f);
    // In guided play the player leaves a close-up only by the back arrow the engine points
    // at: where no rule applies (a box still opening, a holder still filling) it points there.
    if (choice.form == HintForm::None && tutorialRuns() && f.label != GameMc_1::kRoom &&
        game_.isScene(f.label)) {
        choice.form = HintForm::BackArrow;
    }
    show(choice);
}

void HintEngine::show(const HintChoice& c) {
    HEnterCom = c.form != HintForm::None;
    switch (c.form) {
        case HintForm::None: return;
        case HintForm::Hand:
            DummyNo = c.page;
            freeOverlay(kHandPages, DummyNo);
            if (tutorialRuns()) game_.closecheck = false;
            return;
        case HintForm::BackArrow:
            freeOverlay(kBackPages, 2);
            pointAtTheWayBack();
            if (tutorialRuns()) game_.closecheck = true;
            return;
        case HintForm::LockAnimation:
            if (auto* anim = overlay("puzhint")) anim->gotoAndPlay(2);
            game_.hintcheck = false;
            return;
        case HintForm::Note: showNote(); return;
        default: break;
    }
    ComeId = c.kind();
    if (c.form == HintForm::Glow || c.form == HintForm::GoToRoom) HID = c.hid;
    if (c.form != HintForm::Glow) zoomID = c.zoomId;
    if (c.form == HintForm::Item) invDisNo = c.item;
    if (c.form == HintForm::Text) DummyNo = c.page;
    inRoom_ = c.inRoom;
    if (c.form == HintForm::Item && c.item == NewInvHint[1]) HintFinD = true;
    ShowHintCheckzoom();
}

void HintEngine::showNote() {
    auto* note = overlay(kNote);
    if (!note) return;
    note->setVisible(true);
    note->gotoAndStop(2);
    note->setMouseEnabled(false);
    note->setMouseChildren(false);
    game_.timers().cancel(noteTimer_);
    noteTimer_ = game_.timers().after(kNoteTime, [this] {
        noteTimer_ = 0;
        if (auto* n = overlay(kNote)) n->gotoAndStop(1);
    });
}

// ---------------------------------------------------------------- paid check and answer

void HintEngine::ShowHintCheckzoom() {
    if (guidedPlay()) return showHint();
    auto* host = game_.host();
    if (!host) return showHint();  // a level run alone has no hint service: hints are free
    const int level = host->WalkThrough_url_no();
    const int id = ComeId == 0 ? HID : zoomID;
    const std::string key = std::to_string(level) + std::to_string(id);
    if (keyListed(ComeId == 0 ? host->SarrShownHint() : host->ZSarrShownHint(), key)) return showHint();
    askedIn_ = game_.currentLabel();
    const unsigned request = ++request_;
    auto alive = std::weak_ptr<display::DisplayObject>(game_.shared_from_this());
    host->deductHintPuzzleCoinsNE(
        [this, alive, request](bool paid) {
            if (alive.expired() || request != request_) return;  // a later request or a new visit
            funHintCallBackFunction(paid);
        },
        level, id, ComeId);
}

void HintEngine::funHintCallBackFunction(bool paid) {
    if (!paid) return;  // the panel was closed: nothing changes
    Data_1& d = game_.data();
    d.arrShownHint.push(HID);
    game_.store("arrShownHint", d.arrShownHint.clone());
    game_.updatecoins();
    // The player went elsewhere while the service answered: the hint is for a scene left.
    if (game_.currentLabel() != askedIn_) return;
    showHint();
}

void HintEngine::showHint() {
    const std::string label = game_.currentLabel();
    if (label == "zoom12") UpdateValues();
    if (!guidedPlay()) game_.playsound("arrowsnd");
    switch (ComeId) {
        case 0: glowHotspot(); return;
        case 2:
            game_.gotoAndStop(backGoLabel);
            glowHotspot();
            return;
        case 1:
            if (inRoom_ && label != GameMc_1::kRoom) game_.gotoAndStop(GameMc_1::kRoom);
            itemHint();
            return;
        case 4:
            showTextPage(game_, label == "zoom12" ? kTextPageRing : kTextPageLock, label != "zoom12");
            return;
        default: return;
    }
}

// ---------------------------------------------------------------- showing

void HintEngine::putMarker(Clip* holder) {
    if (!marker_ || !holder) return;
    holder->addChild(marker_);  // leaves its old holder
    marker_->setPosition(0, 0);
    marker_->setVisible(true);
}

void HintEngine::glowHotspot() {
    auto* glow = overlay(kRoomGlow);
    if (!glow || HID < 1 || HID > glow->totalFrames()) return;
    glow->setVisible(true);
    glow->gotoAndStop(HID);
    putMarker(dynamic_cast<Clip*>(glow->getChildByName("mcHintVis").get()));
}

void HintEngine::freeOverlay(std::string_view name, int page) {
    auto* o = overlay(name);
    if (!o || page < 1 || page > o->totalFrames()) return;
    o->setVisible(true);
    o->gotoAndStop(page);
    putMarker(dynamic_cast<Clip*>(o->getChildByName("mcHintVis").get()));
}

void HintEngine::ringButtonsMade() {
    if (auto free = game_.findByPath("FHcont.Fhint_btn")) {
        free->addEventListener(EventType::Press, "hint", [this](const Event&) { show_FreeHintfun(); });
    }
    if (auto paid = game_.findByPath("PHcont.Phint_btn")) {
        paid->addEventListener(EventType::Press, "hint", [this](const Event&) { NewHintShow_Fun(); });
    }
}

void HintEngine::pointAtTheWayBack() {
    auto* page = overlay(kBackPages);
    if (!page) return;
    page->setPosition(0, 0);
    // The examine view is left by its close button, not by a back arrow: the glow and its
    // hand move over to it.
    auto close = game_.currentLabel() == GameMc_1::kExamineView ? game_.findByPath("closeBtn") : nullptr;
    auto mark = page->getChildByName("mcHintVis");
    if (!close || !mark || !close->visibleOnStage()) return;
    const auto b = close->stageBounds();
    const display::Point at = mark->localToGlobal({0, 0});
    page->setPosition(b.x + b.width / 2 - at.x, b.y + b.height / 2 - at.y);
}

void HintEngine::UpdateValues() {
    for (const char* path : {"Paid_hint.Ptxt", "Phint_btn.Ptxt"}) {
        if (auto t = game_.findByPath(path)) {
            display::setTextOf(t.get(), std::to_string(game_.bridge().coins));
            return;
        }
    }
}

void HintEngine::show_FreeHintfun() {
    GlowVisFalseFun();
    showTextPage(game_, kTextPageFreeRing, false);
}

void HintEngine::GlowVisFalseFun() {
    for (const char* name : {kRoomGlow, kItemPages, kHandPages, kBackPages}) {
        if (auto* o = overlay(name)) o->setVisible(false);
    }
    if (auto* note = overlay(kNote); note && note->currentFrame() == 2) note->gotoAndStop(1);
    if (GolwDISINV && marker_) {
        for (int k = 1; k <= runtime::kInventorySlots; ++k) {
            auto s = game_.slot(k);
            auto mj = s ? s->getChildByName("mj") : nullptr;
            if (mj && marker_->parent() == mj.get()) marker_->parent()->removeChild(marker_.get());
        }
        GolwDISINV = false;
    }
    // A hand still moving stops where it started; the automatic hint stays as it was.
    endHandMove(false);
    reomvFin = false;
    HEnterCom123 = false;
}

// ---------------------------------------------------------------- item hints

void HintEngine::itemHint() {
    auto* pages = overlay(kItemPages);
    auto content = game_.findByPath("mcContent");
    if (!pages || !content) return;
    GetFin = false;
    GetFinNo = FHitHHno = HitHHno = 0;
    jArr.fill(0);
    std::array<std::shared_ptr<display::DisplayObject>, 4> window{};
    for (std::size_t k = 1; k < window.size(); ++k) {
        window[k] = dynamic_cast<Clip&>(*content).getChildByName("Hhit" + std::to_string(k));
    }
    for (int k = 1; k <= runtime::kInventorySlots; ++k) {
        auto s = game_.slot(k);
        if (!s) continue;
        const bool showsItem = s->visible() && game_.itemIn(k) == invDisNo;
        if (showsItem) HitHHno = k;
        for (std::size_t m = 1; m < window.size(); ++m) {
            if (!window[m] || !s->overlaps(*window[m])) continue;
            jArr[m] = k;
            if (showsItem) {
                GetFin = true;
                GetFinNo = k;
                FHitHHno = static_cast<int>(m);
            }
        }
    }
    if (HitHHno == 0) return;  // the item is not in the inventory: nothing to point at
    pages->setVisible(true);
    if (!GetFin) {
        kMLL = std::any_of(jArr.begin() + 1, jArr.end(), [this](int k) { return HitHHno < k; }) ? 1 : 0;
        pages->gotoAndStop(kItemOutOfView);
        auto up = dynamic_cast<Clip*>(pages->getChildByName("mcHintVis").get());
        auto down = dynamic_cast<Clip*>(pages->getChildByName("mcHintVis1").get());
        if (up) up->setVisible(kMLL == 1);
        if (down) down->setVisible(kMLL != 1);
        putMarker(kMLL == 1 ? up : down);
        reomvFin = true;
        HEnterCom123 = true;
        return;
    }
    reomvFin = false;
    HEnterCom123 = false;
    pages->gotoAndStop(kItemInView);
    const int path = dragPath();
    if (path == 0 && !glowOnSlotOnly()) return;  // the item in view, nowhere to take it here
    auto s = game_.slot(GetFinNo);
    auto* mj = s ? dynamic_cast<Clip*>(s->getChildByName("mj").get()) : nullptr;
    putMarker(mj);
    GolwDISINV = marker_ && mj && marker_->parent() == mj;
    if (GolwDISINV) {
        // The glow rings the slot's face, whatever corner its holder stands in.
        const auto face = s->contentBounds();
        const display::Point centre = mj->globalToLocal(s->localToGlobal({face.x + face.width / 2, face.y + face.height / 2}));
        marker_->setPosition(centre.x, centre.y);
    }
    if (path != 0) startHandMove(path);
}

int HintEngine::dragPath() const {
    const Data_1& d = game_.data();
    const std::string label = game_.currentLabel();
    if (label == GameMc_1::kRoom) return invDisNo == 3 && !d.i_hit[3] ? 11 : 0;
    if (label == "zoom4") {
        auto* holder = overlay("puz4");
        return invDisNo == 4 && !d.i_hit[4] && holder && holder->currentLabel() == "a1" ? 12 : 0;
    }
    if (label == "zoom8") {
        for (const auto& [item, page] : {std::pair{5, 13}, std::pair{6, 14}, std::pair{7, 15}}) {
            if (invDisNo == item && !d.i_hit[item]) return page;
        }
        return 0;
    }
    if (label == "zoom9") {
        // The holder's places: the book, the skull, the candy.
        for (const auto& [item, place, page] : {std::tuple{2, 1, 16}, std::tuple{1, 2, 17}, std::tuple{8, 3, 18}}) {
            if (invDisNo == item && d.obj_taken[item] && !d.obj_hit[place]) return page;
        }
    }
    return 0;
}

bool HintEngine::glowOnSlotOnly() const {
    const Data_1& d = game_.data();
    const std::string label = game_.currentLabel();
    if (label == "zoom8" || label == "zoom9") return false;
    if (label == "zoom4") return d.i_hit[4];
    return label != GameMc_1::kRoom || invDisNo != 3 || d.i_hit[3];
}

void HintEngine::startHandMove(int page) {
    auto* pages = overlay(kItemPages);
    if (!pages || !hand_) return;
    pages->gotoAndStop(page);
    auto holder = std::dynamic_pointer_cast<Clip>(pages->getChildByName("ImcHintVis" + std::to_string(FHitHHno)));
    auto target = pages->getChildByName("mcHintVis1");
    if (!holder || !target) return;
    reomvFin1 = true;
    handHolder_ = holder;
    IMX = holder->x();
    IMY = holder->y();
    holder->addChild(hand_);
    hand_->setPosition(0, 0);
    hand_->setVisible(true);
    wireButton(false);
    handTween_ = game_.timers().tween(holder, {.x = target->x(), .y = target->y()}, kHandMove, tween::Ease::QuadInOut,
                                      [this] { endHandMove(true); });
    if (handTween_ == 0) endHandMove(true);
}

void HintEngine::endHandMove(bool finished) {
    if (!handHolder_) return;
    if (!finished) game_.timers().cancelTween(handTween_);
    handTween_ = 0;
    if (hand_) hand_->setVisible(false);
    if (finished && marker_ && GolwDISINV) marker_->setVisible(false);
    handHolder_->setPosition(IMX, IMY);
    handHolder_.reset();
    reomvFin1 = false;
    // Only a hand movement that ran to its end ends the automatic hint; one cut short by
    // navigation leaves it armed for the scene the player went to.
    if (finished) game_.hintcheck = false;
    wireButton(true);
}

void HintEngine::scrollfun() {
    if (auto* pages = overlay(kItemPages); pages && pages->currentFrame() == kItemOutOfView) {
        for (const char* arrow : {"mcHintVis", "mcHintVis1"}) {
            if (auto a = pages->getChildByName(arrow)) a->setVisible(false);
        }
    }
    if (reomvFin && HEnterCom123) itemHint();
}

}  // namespace qv::level::level1
