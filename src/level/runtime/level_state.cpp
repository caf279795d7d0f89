// The shared state's reset, restore and input lock; see level_state.h.
#include "level/runtime/level_state.h"

#include <cmath>
#include <set>

namespace qv::level::runtime {
namespace {

// Numbers of a record list that are whole and inside [lo, hi]; anything else is skipped.
std::optional<int> wholeIn(const record::Value& v, int lo, int hi) {
    const auto n = v.toInt();
    if (!n || *n < lo || *n > hi) return std::nullopt;
    return n;
}

}  // namespace

record::Array freshMilestones() {
    record::Array list;
    list.push("");
    for (int i = 1; i < kMilestoneEntries; ++i) list.push(0);
    return list;
}

LevelState::LevelState() : seeHintArr4(freshMilestones()) {}

void LevelState::resets() {
    volumse = 1;
    langvar = 1;
    timeCount = 0;
    currentlabel = "main1";
    arrShownHint = record::Array();
    invShownHint = record::Array();
    invFrameHint = record::Array();
    promo_var = walkthroughvar = tutovar = starttuto = false;
    pcount = 0;
    incval = 10;
    seeHintArr4 = freshMilestones();
    puzzlesolved231 = 0;
    for (auto& [key, field] : flags()) *field = false;
}

void LevelState::restore(const record::Map& rec) {
    // Progress in percent, kept inside 0 .. 100; a missing or broken step counts as 10.
    pcount = static_cast<int>(std::lround(std::clamp(rec.get("pcount").asReal(0), 0.0, 100.0)));
    const double step = rec.get("incval").asReal(10);
    incval = std::isfinite(step) && step > 0 && step <= 100 ? step : 10;
    languge_C = rec.get("languge_C").asText();
    timeCount = std::max(0, rec.get("timeCount").asInt(0));
    // Which scene to resume is checked by the scene clip, which knows its labels.
    currentlabel = rec.get("labelname").asText();

    if (rec.has("arrShownHint")) {
        record::Array hints;
        std::set<int> seen;
        for (const auto& v : rec.get("arrShownHint").asArray()) {
            if (auto n = wholeIn(v, 0, 1000); n && seen.insert(*n).second) hints.push(*n);
        }
        arrShownHint = hints;
    }
    restoreInventory(rec);

    promo_var = rec.get("promo_var").asBool();
    tutovar = rec.get("tutovar").asBool();
    starttuto = rec.get("starttuto").asBool();
    walkthroughvar = rec.get("walkthroughvar").asBool();
    for (auto& [key, field] : flags()) *field = rec.get(key).asBool();
}

void LevelState::restoreInventory(const record::Map& rec) {
    if (!rec.has("invShownHint") && !rec.has("invFrameHint")) return;
    const auto slots = rec.get("invShownHint").asArray();
    const auto items = rec.get("invFrameHint").asArray();
    // Pairs of the two lists; a slot outside 1 .. 49, a slot taken twice, an unknown item or
    // an item held twice is skipped, and so is the longer list's tail.
    record::Array keptSlots, keptItems;
    std::set<int> usedSlots, heldItems;
    const std::size_t pairs = std::min(slots.size(), items.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto slot = wholeIn(slots[i], 1, kInventorySlots);
        const auto item = wholeIn(items[i], 1, itemCount());
        if (!slot || !item || !usedSlots.insert(*slot).second || !heldItems.insert(*item).second) continue;
        keptSlots.push(*slot);
        keptItems.push(*item);
    }
    invShownHint = keptSlots;
    invFrameHint = keptItems;
}

void LevelState::enablefalse() {
    locked_ = true;
    if (auto scene = stageIns.lock()) scene->setMouseChildren(false);
}

void LevelState::enabletrue() {
    locked_ = false;
    if (auto scene = stageIns.lock()) {
        scene->setMouseEnabled(true);
        scene->setMouseChildren(true);
    }
}

}  // namespace qv::level::runtime
