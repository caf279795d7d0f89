// Content of leaf objects: text fields' revisions, bitmaps' shown size, shapes' shorthands.
#include <gtest/gtest.h>

#include "display/display_test_kit.h"
#include "platform/display/bitmap.h"
#include "platform/display/text_field.h"

using namespace qv::display;
using namespace qv::display::testkit;

// Checks how leaf objects report their content: a text field or shape through a revision number
// that moves when the content changes, and a bitmap or shape through bounds worked out from its
// description.
TEST(Content, TextRevisionMovesOnlyOnRealChanges) {
    TextSpec desc;
    desc.text = "Open";
    desc.lang = "ar";
    desc.style.width = 120;
    TextField t(desc);
    EXPECT_EQ(t.text(), "Open");
    EXPECT_EQ(t.contentBounds().width, 120);
    const auto r0 = t.revision();
    // Setting a value the field already has must not count as a change.
    t.setText("Open");
    t.setLang("ar");
    t.setSize(desc.style.size);
    EXPECT_EQ(t.revision(), r0);
    t.setSize(30);
    t.setLang("zh-CN");
    // One step for the new size and one for the new language.
    EXPECT_EQ(t.revision(), r0 + 2);
    EXPECT_EQ(t.style().size, 30);
}

TEST(Content, BitmapShowsTheNaturalSizeUnlessGivenOne) {
    auto img = std::make_shared<ImageAsset>();
    img->width = 64;
    img->height = 32;
    Bitmap natural(BitmapSpec{img, 0, 0});
    EXPECT_EQ(natural.contentBounds().width, 64);
    EXPECT_EQ(natural.contentBounds().height, 32);
    // Zero means not given, separately for each side: the width becomes 100 while the height stays
    // the image's 32.
    Bitmap sized(BitmapSpec{img, 100, 0});
    EXPECT_EQ(sized.width(), 100);
    EXPECT_EQ(sized.height(), 32);
    Bitmap empty;
    EXPECT_TRUE(empty.contentBounds().empty());
}

TEST(Content, ShapeShorthandsReplaceTheContent) {
    Shape s(box(5, 5));
    const auto r0 = s.revision();
    s.setRect(10, 20, 30, 40, 0xFF112233, 4);
    ASSERT_EQ(s.desc().primitives.size(), 1u);
    EXPECT_EQ(s.desc().primitives[0].radius, 4);
    EXPECT_EQ(s.contentBounds().x, 10);
    // The bottom edge is y plus height, 20 + 40.
    EXPECT_EQ(s.contentBounds().bottom(), 60);
    s.setEllipse(0, 0, 8, 8, 0xFF000000);
    EXPECT_EQ(s.desc().primitives[0].kind, ShapePrimitive::Kind::Ellipse);
    EXPECT_EQ(s.contentBounds().width, 8);
    EXPECT_GT(s.revision(), r0);
}
