// Level 1's hint decision tables against the flags and the puzzle states that decide them:
// every rule of the room, of each close-up and of each receptacle chain, as one table.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "level/level1/hint_conditions.h"

namespace qv::level::test {
namespace {

using level1::HintChoice;
using level1::HintForm;

// A choice as the table writes it: "hand 4", "back", "glow 2", "room 1 id2", "item 3 id3",
// "item 3 id3 in room", "text 3 id7", "lock", "note", "none".
std::string describe(const HintChoice& c) {
    // Only the fields that matter to the form go into the text, so a row compares as one string
    // and a mismatch reads plainly. An Item choice with item 3, zoomId 3 and inRoom set becomes
    // "item 3 id3 in room"; forms without numbers return at once.
    std::ostringstream o;
    switch (c.form) {
        case HintForm::None: return "none";
        case HintForm::Hand: o << "hand " << c.page; break;
        case HintForm::BackArrow: return "back";
        case HintForm::LockAnimation: return "lock";
        case HintForm::Note: return "note";
        case HintForm::Glow: o << "glow " << c.hid; break;
        case HintForm::GoToRoom: o << "room " << c.hid << " id" << c.zoomId; break;
        case HintForm::Item: o << "item " << c.item << " id" << c.zoomId << (c.inRoom ? " in room" : ""); break;
        case HintForm::Text: o << "text " << c.page << " id" << c.zoomId; break;
    }
    return o.str();
}

// The last three members have defaults, so most rows list just the first four strings. An empty
// string there means no clip states or no flags set.
struct Case {
    const char* label;
    const char* states;  // "puz5=a1 clue=a1"
    const char* flags;   // record keys set true
    const char* expect;
    const char* open = "";  // the room's offered hotspots by entry, "1 3"
    bool scroll = false;    // the scroll shows in the inventory
    bool tutorial = false;
};

// Sets flags by their record key through the name and field pairs that flags() gives. A key that
// matches nothing fails the test, since a misspelt flag would otherwise leave its rule untested
// while the row might still pass.
level1::Data_1 flagsOf(const char* keys) {
    level1::Data_1 d;
    std::istringstream in(keys);
    for (std::string key; in >> key;) {
        bool found = false;
        for (auto& [name, field] : d.flags()) {
            if (name == key) *field = found = true;
        }
        EXPECT_TRUE(found) << key;
    }
    return d;
}

// Turns one row into the facts that chooseHint() reads, with no scene or host involved, and
// returns the answer in the table's wording.
std::string run(const Case& c) {
    const level1::Data_1 d = flagsOf(c.flags);
    // The std::less<> comparator lets find() below take the string_view as it is, without building
    // a string for each lookup.
    std::map<std::string, std::string, std::less<>> states;
    std::istringstream in(c.states);
    // Splits at the equals sign: "puz5=a1" stores "a1" under "puz5".
    for (std::string pair; in >> pair;) states[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
    level1::HintFacts f;
    f.label = c.label;
    // The facts only borrow: data points at the local d and stateOf refers to the local states.
    // They are valid until run() returns, which is why the choice is made and described here.
    f.data = &d;
    f.stateOf = [&](std::string_view clip) {
        auto it = states.find(clip);
        // A clip the row does not list answers with an empty state, which differs from standing at
        // "a1": zoom5 with no state gives "none" where "a1" gives a hint.
        return it == states.end() ? std::string() : it->second;
    };
    std::istringstream open(c.open);
    // The numbers are used as indexes without any shift, so "3 7" offers entries 3 and 7. at()
    // throws on an index outside the array instead of writing past it.
    for (int i; open >> i;) f.hotspotOffered.at(static_cast<std::size_t>(i)) = true;
    // With both pick-ups done and no hotspot offered, this turns the room's answer from "note"
    // into "item 9 id3009".
    f.lastItemOffered[1] = c.scroll;
    f.tutorial = c.tutorial;
    return describe(level1::chooseHint(f));
}

// These four flags carry the chain past its borrowed steps. In zoom5 the answers run room 1, item
// 3, room 10, room 6 as the flags are added one by one, and with the fourth the lock's own "text 3
// id7" is reached.
constexpr const char* kStick = "obj_taken3 i_hit3 obj_taken4 i_hit4";  // stick and lamp done

// Neighbouring rows mostly differ by one flag or state, so a failure points at the rule that flag
// decides. When a rule is added, give it a row on each side of its condition.
TEST(HintConditions, EveryRuleOfEverySceneAnswersAsItsFlagsSay) {
    // In the room, the lowest offered entry glows, but a usable item goes first: with entries 1
    // and 2 offered the first row still answers "item 3 id1". In zoom9 the obj_hit numbers do not
    // follow the item numbers: item 2 is done with obj_hit1, item 1 with obj_hit2 and item 8 with
    // obj_hit3.
    const Case cases[] = {
        // the room
        {"main1", "puz2=a1", "obj_taken3", "item 3 id1", "1 2"},
        {"main1", "", "obj_taken3 i_hit3", "hand 10", "2"},
        {"main1", "", "", "glow 1", "1 2 3 4 5 6 7 8 9 10"},
        {"main1", "", "obj_taken3 obj_taken4", "glow 3", "3 7"},
        {"main1", "", "obj_taken3 obj_taken4", "glow 10", "10"},
        {"main1", "", "obj_taken3 obj_taken4", "item 9 id3009", "", true},
        {"main1", "", "obj_taken3 obj_taken4", "note"},
        // hand, then back arrow
        {"zoom2", "", "", "hand 2"},
        {"zoom2", "", "obj_taken3", "back"},
        {"zoom6", "", "", "hand 3"},
        {"zoom6", "", "obj_taken6", "back"},
        {"zoom1", "puz1=a1", "", "hand 4"},
        {"zoom1", "puz1=a1", "puzzlesolved2", "none"},
        {"zoom1", "puz1=a2", "puzzlesolved2", "hand 5"},
        {"zoom1", "puz1=a2", "puzzlesolved2 obj_taken2", "back"},
        {"zoom7", "puz7=a1", "", "hand 6"},
        {"zoom7", "puz7=a1", "puzzlesolved5", "none"},
        {"zoom7", "puz7=a2", "puzzlesolved5", "hand 7"},
        {"zoom7", "puz7=a2", "puzzlesolved5 obj_taken7", "back"},
        {"zoom13", "puz13=a1", "", "hand 8"},
        {"zoom13", "puz13=a1", "puzzlesolved1", "none"},
        {"zoom13", "puz13=a2", "puzzlesolved1", "hand 9"},
        {"zoom13", "puz13=a2", "puzzlesolved1 obj_taken1", "back"},
        {"iner1", "clue=a1", "obj_taken9", "hand 15"},
        {"iner1", "clue=a2", "obj_taken9", "back"},
        // the sconce: the stick chain, then the lamp
        {"zoom4", "puz4=a2", "", "back"},
        {"zoom4", "puz4=a1", "", "room 1 id2"},
        {"zoom4", "puz4=a1", "obj_taken3", "item 3 id3 in room"},
        {"zoom4", "puz4=a1", "obj_taken3 i_hit3", "room 10 id4"},
        {"zoom4", "puz4=a1", "obj_taken3 i_hit3 obj_taken4", "item 4 id5"},
        // the code lock
        {"zoom5", "puz5=a2", "", "hand 11"},
        {"zoom5", "puz5=a2", "obj_taken5", "back"},
        {"zoom5", "puz5=a1", "", "room 1 id2"},
        {"zoom5", "puz5=a1", "obj_taken3", "item 3 id3 in room"},
        {"zoom5", "puz5=a1", "obj_taken3 i_hit3", "room 10 id4"},
        {"zoom5", "puz5=a1", "obj_taken3 i_hit3 obj_taken4", "room 6 id6"},
        {"zoom5", "puz5=a1", kStick, "text 3 id7"},
        {"zoom5", "puz5=a1", kStick, "lock", "", false, true},
        {"zoom5", "", kStick, "none"},
        // the cabinet's three hollows
        {"zoom8", "puz8=a2", "", "hand 12"},
        {"zoom8", "puz8=a2", "obj_taken8", "back"},
        {"zoom8", "puz8=a1", "", "room 2 id8"},
        {"zoom8", "puz8=a1", "obj_taken6", "room 4 id9"},
        {"zoom8", "puz8=a1", "obj_taken6 obj_taken7", "room 1 id2"},
        {"zoom8", "puz8=a1", "obj_taken6 obj_taken7 obj_taken3 i_hit3 obj_taken4", "room 6 id6"},
        {"zoom8", "puz8=a1", "obj_taken6 obj_taken7 obj_taken3 i_hit3 obj_taken4 i_hit4", "room 7 id10"},
        {"zoom8", "puz8=a1", "obj_taken5 obj_taken6 obj_taken7", "item 5 id11"},
        {"zoom8", "puz8=a1", "obj_taken5 obj_taken6 obj_taken7 i_hit5", "item 6 id12"},
        {"zoom8", "puz8=a1", "obj_taken5 obj_taken6 obj_taken7 i_hit5 i_hit6", "item 7 id13"},
        {"zoom8", "puz8=a1", "obj_taken5 obj_taken6 obj_taken7 i_hit5 i_hit6 i_hit7", "none"},
        // the door's holder, then the ring lock
        {"zoom9", "puz9=a2", "", "hand 13"},
        {"zoom9", "puz9=a3", "obj_taken9", "hand 14"},
        {"zoom9", "puz9=a3", "obj_taken10", "hand 14"},
        {"zoom9", "puz9=a3", "obj_taken9 obj_taken10", "back"},
        {"zoom9", "puz9=a1", "", "room 3 id14"},
        {"zoom9", "puz9=a1", "obj_taken2", "item 2 id17"},
        {"zoom9", "puz9=a1", "obj_taken2 obj_hit1 obj_taken1", "item 1 id18"},
        {"zoom9", "puz9=a1", "obj_taken8", "item 8 id19"},
        {"zoom9", "puz9=a1", "obj_taken2 obj_hit1", "room 5 id15"},
        {"zoom9", "puz9=a1", "obj_taken1 obj_hit2", "room 3 id16"},
        {"zoom9", "puz9=a1", "obj_taken1 obj_hit2 obj_taken2 obj_hit1", "room 2 id8"},
        {"zoom9", "puz9=a1", "obj_taken1 obj_hit2 obj_taken2 obj_hit1 obj_taken6", "room 4 id9"},
        {"zoom9", "puz9=a1", "obj_taken1 obj_hit2 obj_taken2 obj_hit1 obj_taken6 obj_taken7", "room 1 id2"},
        {"zoom9", "puz9=a1", "obj_taken1 obj_hit2 obj_taken2 obj_hit1 obj_taken6 obj_taken7 obj_taken5", "room 8 id16"},
        {"zoom9", "puz9=a1", "obj_taken1 obj_hit2 obj_taken2 obj_hit1 obj_taken8 obj_hit3", "none"},
        // the ring lock, and scenes without hints
        {"zoom12", "", "", "text 6 id20"},
        {"endT", "", "", "none"},
        {"cong", "", "", "none"},
    };
    for (const Case& c : cases) {
        // Labels repeat from row to row, so the trace adds the states and flags to single out the
        // one that failed.
        SCOPED_TRACE(std::string(c.label) + " [" + c.states + "] " + c.flags);
        EXPECT_EQ(run(c), c.expect);
    }
}

TEST(HintConditions, KindsAndKeyIdsFollowTheForm) {
    // A glow takes its key from hid, so the 99 in its zoomId must be ignored; the item, room and
    // text forms take theirs from zoomId. Kind -1 marks the free forms, the hand and the back
    // arrow.
    struct Row {
        HintChoice choice;
        int kind, keyId;
    } rows[] = {
        {{.form = HintForm::Glow, .hid = 4, .zoomId = 99}, 0, 4},
        {{.form = HintForm::Item, .zoomId = 3009, .item = 9}, 1, 3009},
        {{.form = HintForm::GoToRoom, .hid = 7, .zoomId = 10}, 2, 10},
        {{.form = HintForm::Text, .zoomId = 7, .page = 3}, 4, 7},
        {{.form = HintForm::Hand, .page = 4}, -1, 0},
        {{.form = HintForm::BackArrow}, -1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(describe(r.choice));
        EXPECT_EQ(r.choice.kind(), r.kind);
        EXPECT_EQ(r.choice.paid(), r.kind >= 0);
        // Free choices have no key to ask for, so the 0 in their rows is not compared.
        if (r.choice.paid()) EXPECT_EQ(r.choice.keyId(), r.keyId);
    }
}

}  // namespace
}  // namespace qv::level::test
