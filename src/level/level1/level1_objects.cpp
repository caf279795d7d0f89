// Level 1's scene objects; see level1_objects.h. The order of play they allow: the stick
// brings down the lamp, the lamp lights the code of the lock and so frees its skull; the three
// skulls fill the cabinet, which gives the candy; the book, the window's skull and the candy
// fill the door's holder, which leads to the ring lock; the ring lock solved (or skipped)
// opens the holder on the scroll and the bat.
#include "level/level1/level1_objects.h"

#include <array>
#include <utility>

namespace qv::level::level1 {

namespace {

using objects::ObjectData;

std::array<std::pair<std::string_view, ObjectData>, 12> makeTable() {
    std::array<std::pair<std::string_view, ObjectData>, 12> s;
    std::size_t n = 0;
    auto add = [&](std::string_view name, ObjectData data) { s[n++] = {name, std::move(data)}; };

    // The box on the window sill: the window's skull.
    add("puz13", {.scene = "zoom13", .flag = "puzzlesolved1", .openFrame = 2, .items = {{1, "obj1", "zoom13"}},
                  .clearsHints = true});
    // The chest: the book.
    add("puz1", {.scene = "zoom1", .flag = "puzzlesolved2", .openFrame = 5, .items = {{2, "obj2", "zoom1"}},
                 .variantA = true});
    add("item3", {.scene = "zoom2", .items = {{3, "obj3", "zoom2"}}});
    // The lamp hanging high in the room, brought down with the stick.
    add("puz2", {.scene = "main1", .flag = "i_hit3", .items = {{4, "obj4", ""}}, .bubble = "mcHint_01"});
    // The sconce: the lit lamp shows the lock's code on the wall.
    add("puz4", {.scene = "zoom4", .flag = "i_hit4", .bubble = "mcHint_02", .variantA = true, .hides = "zoom4",
                 .hideNeeds = "puzzlesolved3", .hintSlot = 6});
    add("puz5", {.scene = "zoom5", .flag = "puzzlesolved3", .openFrame = 7, .items = {{5, "obj5", "zoom5"}},
                 .bubble = "mcHint_03", .variantA = true, .code = {3, 2, 4, 1}, .needs = "i_hit4"});
    add("lockstate", {.scene = "zoom5", .flag = "puzzlesolved3"});
    add("item6", {.scene = "zoom6", .items = {{6, "obj6", "zoom6"}}, .variantA = true});
    // The table's drawer.
    add("puz7", {.scene = "zoom7", .flag = "puzzlesolved5", .openFrame = 7, .items = {{7, "obj7", "zoom7"}},
                 .variantA = true});
    // The cabinet's three hollows, one for each skull.
    add("puz8", {.scene = "zoom8", .flag = "puzzlesolved6", .items = {{8, "obj8", "zoom8"}}, .bubble = "mcHint_04",
                 .slots = {{"i_hit5", "i5"}, {"i_hit6", "i6"}, {"i_hit7", "i7"}}});
    // The door's holder: book, skull and candy; then the ring lock; then the scroll and the bat.
    add("puz9", {.scene = "zoom9", .flag = "puzzlesolved7", .items = {{9, "obj9", ""}, {10, "obj10", ""}},
                 .bubble = "mcHint_05", .variantA = true,
                 .slots = {{"obj_hit1", "i1"}, {"obj_hit2", "i2"}, {"obj_hit3", "i3"}}, .opens = "num4_Corrected",
                 .leadsTo = "zoom12", .spentControl = "zoom9"});
    add("ringpuz", {.scene = "zoom12", .flag = "num4_Corrected", .leadsTo = "zoom9"});
    return s;
}

}  // namespace

const objects::ObjectData* level1ObjectData(std::string_view name) {
    static const auto table = makeTable();  // constant data, built once
    for (const auto& [n, data] : table) {
        if (n == name) return &data;
    }
    return nullptr;
}

}  // namespace qv::level::level1
