// Children of clips: parents, order, moving between clips, lookup by name and by path, and
// the stage reached through the parent chain.
#include <gtest/gtest.h>

#include "display/display_test_kit.h"
#include "platform/display/text_field.h"

using namespace qv::display;
using namespace qv::display::testkit;
using Names = std::vector<std::string>;

// Builds small trees from the kit's named clips and squares and checks both ends of each link
// after every change: the parent's ordered list and the child's pointer back to it. The tests keep
// their own shared pointers to the objects, so they can look at a child after its parent has let
// it go. Later tests search those trees by name, by strict path and by breadth-first path, and
// then hang one on a Stage to see what its objects learn from the ancestors above them.
TEST(ClipChildren, AddMoveAndRemoveKeepParentsRight) {
    auto a = holder("a");
    auto b = holder("b");
    auto s1 = square(5, "s1");
    auto s2 = square(5, "s2");
    a->addChild(s1);
    a->addChild(s2);
    EXPECT_EQ(s1->parent(), a.get());
    a->addChild(s1);  // already a child: brought to the top
    EXPECT_EQ(childNames(*a), (Names{"s2", "s1"}));
    b->addChild(s1);  // moved: leaves its old parent
    EXPECT_EQ(childNames(*a), (Names{"s2"}));
    EXPECT_EQ(s1->parent(), b.get());
    // s1 belongs to b by now, and a clip only removes its own children, so the call reports false
    // and leaves s1 where it is.
    EXPECT_FALSE(a->removeChild(s1.get()));
    EXPECT_TRUE(b->removeChild(s1.get()));
    EXPECT_EQ(s1->parent(), nullptr);
    a->addChildAt(s1, 0);
    EXPECT_EQ(childNames(*a), (Names{"s1", "s2"}));
    // Removing by index hands the removed child back; an index past the end gives null and changes
    // nothing.
    EXPECT_EQ(a->removeChildAt(1), s2);
    EXPECT_EQ(a->removeChildAt(7), nullptr);
    a->removeChildren();
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(s1->parent(), nullptr);
}

TEST(ClipChildren, IndexesAreClampedAndReported) {
    auto c = holder();
    c->addChild(square(1, "x"));
    c->addChild(square(1, "y"));
    // 99 is clamped to the end and -3 to the front, which turns x, y into w, x, y, z.
    c->addChildAt(square(1, "z"), 99);
    c->addChildAt(square(1, "w"), -3);
    EXPECT_EQ(childNames(*c), (Names{"w", "x", "y", "z"}));
    auto x = c->getChildByName("x");
    // Moving clamps in the same way: the last place among four children is 3, so x ends up there.
    EXPECT_TRUE(c->setChildIndex(x.get(), 99));
    EXPECT_EQ(childNames(*c), (Names{"w", "y", "z", "x"}));
    EXPECT_EQ(c->getChildIndex(x.get()), 3);
    // Reading is not clamped. An index outside the list gives null, not the nearest child.
    EXPECT_EQ(c->getChildAt(-1), nullptr);
    auto stranger = square(1);
    EXPECT_FALSE(c->setChildIndex(stranger.get(), 0));
    EXPECT_EQ(c->getChildIndex(stranger.get()), -1);
}

TEST(ClipChildren, ClipCannotBePutInsideItself) {
    RecordingSink sink;
    auto outer = holder("outer");
    auto inner = holder("inner");
    outer->setDebugSink(&sink);
    outer->addChild(inner);
    // Both calls would close a loop in the parent chain, the first through inner and the second
    // directly. Each is refused with one report, and inner stays the only child.
    inner->addChild(outer);
    outer->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(outer->numChildren(), 1);
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST(ClipChildren, DestroyedParentLeavesNoDanglingPointer) {
    auto s = square(2);
    {
        auto c = holder();
        // The clip dies at the end of this block while the test still holds the square, so the
        // clip has to clear the square's parent pointer on its way out.
        c->addChild(s);
    }
    EXPECT_EQ(s->parent(), nullptr);
}

TEST(ClipLookup, ByNameAndByPath) {
    auto root = holder("root");
    auto title = holder("titlemc");
    auto start = square(5, "start_mc");
    title->addChild(start);
    root->addChild(title);
    // A second child with the same name, one level higher, so the path below proves that it goes
    // through titlemc and does not take the first start_mc it meets.
    root->addChild(square(5, "start_mc"));
    EXPECT_EQ(root->getChildByName("titlemc"), title);
    EXPECT_EQ(root->child<Clip>("titlemc"), title);
    // The name is found but the object is a Clip, so asking for another type gives null.
    EXPECT_EQ(root->child<TextField>("titlemc"), nullptr);
    EXPECT_EQ(root->childByPath("titlemc.start_mc"), start);
    // Each name must be a direct child of the one before it. start_mc is a shape and has no
    // children, so a path that goes on past it finds nothing.
    EXPECT_EQ(root->childByPath("titlemc.start_mc.deeper"), nullptr);
    EXPECT_EQ(root->childByPath("start_mc.x"), nullptr);
    EXPECT_EQ(root->childByPath("nope"), nullptr);
    EXPECT_EQ(root->getChildByName(""), nullptr);
    EXPECT_TRUE(root->contains(start.get()));
    // A clip counts as containing itself.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(title->contains(root.get()));
}

TEST(ClipLookup, FindByPathSearchesEachNameBreadthFirst) {
    // root ── a ── b ── target(deep)
    //    └─ c ── target(shallow) ── leaf
    auto root = holder("root");
    auto a = holder("a");
    auto b = holder("b");
    auto deep = holder("target");
    auto c = holder("c");
    auto shallow = holder("target");
    auto leaf = square(1, "leaf");
    b->addChild(deep);
    a->addChild(b);
    shallow->addChild(leaf);
    c->addChild(shallow);
    root->addChild(a);
    root->addChild(c);
    // The shallow target lies two levels down and the deep one three, so the shallow one wins
    // although the branch of the deep one was added first.
    EXPECT_EQ(root->findByPath("target"), shallow);
    // Each name is searched for below the last one found, so b need not be a direct child of root.
    EXPECT_EQ(root->findByPath("b.target"), deep);
    EXPECT_EQ(root->findByPath("target.leaf"), leaf);
    EXPECT_EQ(root->findByPath("b.leaf"), nullptr);
    // An empty name between two dots makes the whole path fail; it is not skipped.
    EXPECT_EQ(root->findByPath("a..b"), nullptr);
}

TEST(ClipStage, ObjectsReachTheStageThroughTheirParents) {
    // Declared outside the block so that it outlives the stage that is built on it.
    qv::time::Scheduler scheduler;
    auto loose = holder();
    auto s = square(3);
    loose->addChild(s);
    {
        Stage stage(scheduler);
        EXPECT_EQ(stage.root().stage(), &stage);
        EXPECT_FALSE(s->onStage());
        stage.root().addChild(loose);
        EXPECT_EQ(s->stage(), &stage);
        EXPECT_TRUE(s->visibleOnStage());
        // Only the parent is hidden. The square's own flag is untouched, yet an object counts as
        // visible only if its ancestors are too.
        loose->setVisible(false);
        EXPECT_FALSE(s->visibleOnStage());
        loose->setVisible(true);
        stage.root().removeChild(loose.get());
        EXPECT_FALSE(s->onStage());
        EXPECT_FALSE(s->visibleOnStage());
        // Put back so that the stage is destroyed with the tree still attached.
        stage.root().addChild(loose);
    }
    EXPECT_EQ(s->stage(), nullptr);  // the stage is gone; the tree that outlived it knows
}
