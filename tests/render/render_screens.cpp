// Writes screenshots to look at: every shipped language's sample drawn through text fields
// on the software canvas (languages.png), and a small scene of vector art, a turned and
// scaled bitmap, shapes, a glowing clip and alpha (scene.png), and wrapped paragraphs in
// several languages and alignments (text_layout.png).
// Usage: qv_render_screens [output directory]; default <build>/out/screens.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/software_canvas.h"
#include "platform/time/scheduler.h"
#include "render/language_samples.h"

namespace {

using namespace qv;
using display::Clip;

// Builds three separate stages and writes each to a PNG through one shared canvas. The small
// makers return shared objects, which the build functions position and add to a stage's root;
// later children cover earlier ones, so backgrounds are added first. main() fills all the stages
// before save() draws and writes them in turn, and the first failure skips the rest and sets the
// exit code.
std::shared_ptr<display::TextField> text(const std::string& s, const std::string& lang, double size, double width,
                                         double height, std::uint32_t color, bool bold = false) {
    display::TextSpec desc;
    desc.text = s;
    desc.lang = lang;
    desc.style.size = size;
    desc.style.width = width;
    desc.style.height = height;
    desc.style.color = color;
    desc.style.bold = bold;
    // Text stays on one line unless the caller changes the style afterwards, as buildLayout()
    // does.
    desc.style.wrap = false;
    return std::make_shared<display::TextField>(desc);
}

std::shared_ptr<display::Shape> rect(double x, double y, double w, double h, std::uint32_t argb, double radius = 0) {
    auto s = std::make_shared<display::Shape>();
    s->setRect(x, y, w, h, argb, radius);
    return s;
}

std::shared_ptr<display::ImageAsset> svg(const std::string& name, const std::string& body, int w, int h) {
    auto a = std::make_shared<display::ImageAsset>();
    a->name = name;
    a->format = display::ImageAsset::Format::Svg;
    // The viewBox equals the declared size, so the body is written in the asset's own units,
    // whatever size a bitmap later shows it at.
    const std::string doc = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                            std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
                            "'>" + body + "</svg>";
    a->bytes.assign(doc.begin(), doc.end());
    a->width = w;
    a->height = h;
    return a;
}

// Draws first, because savePng() writes what the canvas holds at that moment. The result carries
// either the written path or an error, which goes to stderr.
bool save(render::SoftwareCanvas& canvas, display::Stage& stage, const std::string& path) {
    canvas.draw(stage);
    const auto written = canvas.savePng(path);
    if (!written) {
        std::fprintf(stderr, "%s\n", written.error().c_str());
        return false;
    }
    std::printf("wrote %s\n", written->c_str());
    return true;
}

void buildLanguages(Clip& root) {
    root.addChild(rect(0, 0, 1024, 600, 0xFFF4F1EA));
    // The table's length sets the row height: 21 samples give about 28.6 units each. Font sizes
    // are fixed below, so many more languages would crowd the rows.
    const double row = 600.0 / render::test::kLanguageSamples.size();
    int i = 0;
    for (const auto& sample : render::test::kLanguageSamples) {
        const double y = i * row;
        // Odd rows get a darker band, added before the row's texts so that it lies under them.
        if (i % 2) root.addChild(rect(0, y, 1024, row, 0xFFE6E1D6));
        // Tags are Latin letters, so they're set as English whatever language they name. The 60
        // wide box starts at 6 and ends at 66, where the sample begins.
        auto tag = text(sample.tag, "en", 13, 60, row, 0x806040, true);
        tag->setPosition(6, y + 4);
        root.addChild(tag);
        // The sample's own tag picks its font and direction. Its box runs from 66 to 1016, just
        // inside the 1024 wide stage.
        auto line = text(sample.oneLine(), sample.tag, 17, 950, row, 0x202020);
        line->setPosition(66, y + 1);
        root.addChild(line);
        ++i;
    }
}

void buildScene(Clip& root) {
    root.addChild(rect(0, 0, 1024, 600, 0xFF2E4A62));
    root.addChild(rect(0, 440, 1024, 160, 0xFF5B4636));

    // A door from SVG art, shown larger than its natural size.
    auto door = std::make_shared<display::Bitmap>();
    // The 100 × 200 art is shown at 1.5 times its size. Placed at (120, 150), it reaches down to
    // 450 and so overlaps the floor, which starts at 440, by 10 units.
    door->setImage(svg("door.svg",
                       "<rect x='2' y='2' width='96' height='196' rx='6' fill='#8a5a2b' stroke='#3b2410' stroke-width='4'/>"
                       "<rect x='14' y='16' width='72' height='70' rx='4' fill='#a06c38'/>"
                       "<rect x='14' y='104' width='72' height='80' rx='4' fill='#a06c38'/>"
                       "<circle cx='80' cy='100' r='7' fill='#e8c547'/>",
                       100, 200),
                   150, 300);
    door->setPosition(120, 150);
    root.addChild(door);

    // A key, turned and stretched.
    const auto keyArt = svg("key.svg",
                            "<circle cx='20' cy='20' r='16' fill='none' stroke='#f2c230' stroke-width='8'/>"
                            "<rect x='34' y='16' width='56' height='8' fill='#f2c230'/>"
                            "<rect x='74' y='24' width='8' height='12' fill='#f2c230'/>"
                            "<rect x='84' y='24' width='6' height='8' fill='#f2c230'/>",
                            92, 40);
    auto key = std::make_shared<display::Bitmap>();
    // Shown at its natural size here; the scales below then make it 147.2 × 48 along its own axes.
    // Unequal scales together with a turn exercise more of the transform than either would alone.
    key->setImage(keyArt, 92, 40);
    key->setPosition(420, 200);
    key->setRotation(30);
    key->setScaleX(1.6);
    key->setScaleY(1.2);
    root.addChild(key);

    // A star shape with an outline.
    auto star = std::make_shared<display::Shape>();
    display::ShapePrimitive poly;
    poly.kind = display::ShapePrimitive::Kind::Polygon;
    // Outer tips and inner corners alternate, starting at the top tip (50, 0) and its neighbour
    // (61, 35). Swapping two points would make the edges cross.
    poly.points = {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}};
    poly.fill = 0xFFE84A5F;
    poly.stroke = 0xFFFFFFFF;
    poly.strokeWidth = 3;
    star->setSpec(display::ShapeSpec{{poly}});
    star->setPosition(620, 120);
    root.addChild(star);

    // An inventory slot whose item glows, as a usable item does.
    auto slot = std::make_shared<Clip>();
    slot->addChild(rect(0, 0, 90, 90, 0xFF1C2B38, 12));
    // The glow belongs to this inner clip, not to the slot, so it surrounds the key and leaves the
    // slot's background without one.
    auto item = std::make_shared<Clip>();
    auto small = std::make_shared<display::Bitmap>();
    // The same asset serves both keys; 69 × 30 is three quarters of its natural size. At (10, 30)
    // that leaves about equal margins in the 90 × 90 slot.
    small->setImage(keyArt, 69, 30);
    item->addChild(small);
    item->setPosition(10, 30);
    item->setGlow(display::GlowFilter{0xFFFF66, 10, 10, 2});
    slot->addChild(item);
    slot->setPosition(800, 460);
    root.addChild(slot);

    // A half transparent panel with text over the floor and the door.
    auto panel = std::make_shared<Clip>();
    // The background goes in before the texts, which would otherwise be hidden behind it.
    panel->addChild(rect(0, 0, 420, 90, 0xFF000000, 14));
    auto caption = text("The door is locked. Find the key!", "en", 22, 400, 40, 0xFFFFFF, true);
    caption->setPosition(12, 12);
    panel->addChild(caption);
    auto arabic = text("الباب مقفل. ابحث عن المفتاح 2!", "ar", 22, 400, 40, 0xFFFF99);
    arabic->setPosition(12, 46);
    panel->addChild(arabic);
    panel->setPosition(60, 480);
    // Alpha multiplies down the tree, so the texts fade with the background: the opaque white
    // caption also shows at 0.6.
    panel->setAlpha(0.6);
    root.addChild(panel);
}

// Wrapped paragraphs in narrow boxes, each box outlined: Japanese and Chinese break
// between characters, Arabic aligns right, alignment and bold.
void buildLayout(Clip& root) {
    root.addChild(rect(0, 0, 1024, 600, 0xFFFFFFFF));
    // Left means the start of the line in reading direction, so the Arabic paragraph keeps Left
    // and still begins at the right edge.
    struct Para {
        const char* lang;
        const char* text;
        display::TextAlign align;
        bool bold;
    } paras[] = {
        {"ja", "鍵を見つけて、ドアを開けよう。引き出しの中に「古い地図」があります。", display::TextAlign::Left, false},
        {"zh-CN", "找到钥匙，打开门。抽屉里有一张旧地图，上面画着房间的秘密。", display::TextAlign::Left, false},
        {"ar", "ابحث عن المفتاح وافتح الباب. في الدرج خريطة قديمة، وعليها سر الغرفة رقم 12.", display::TextAlign::Left, false},
        {"en", "Find the key and open the door. There is an old map in the drawer.", display::TextAlign::Center, true},
        {"vi", "Hãy tìm chìa khóa và mở cửa. Trong ngăn kéo có một tấm bản đồ cũ.", display::TextAlign::Right, false},
        {"ko", "열쇠를 찾아 문을 여세요. 서랍 안에 오래된 지도가 있습니다.", display::TextAlign::Left, false},
    };
    int i = 0;
    for (const Para& p : paras) {
        // Three boxes to a row, with i / 3 as integer division: the fifth, i = 4, lands at (355,
        // 310). The 335 step leaves 35 units between boxes 300 wide.
        const double x = 20 + (i % 3) * 335, y = 20 + (i / 3) * 290;
        auto frame = std::make_shared<display::Shape>();
        display::ShapePrimitive outline;
        // The outline has the size of the text box below and the same position, so text that
        // leaves its box is visible in the picture.
        outline.x = 0, outline.y = 0, outline.width = 300, outline.height = 200;
        outline.stroke = 0xFFB0B0B0;
        outline.strokeWidth = 1;
        frame->setSpec(display::ShapeSpec{{outline}});
        frame->setPosition(x, y);
        root.addChild(frame);
        auto field = text(p.text, p.lang, 22, 300, 200, 0x202020, p.bold);
        // Starts from the style text() has set, so size, box, colour and weight are kept while
        // only wrapping and alignment change.
        display::TextStyle style = field->style();
        style.wrap = true;
        style.align = p.align;
        field->setStyle(style);
        field->setPosition(x, y);
        root.addChild(field);
        ++i;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : std::string(QV_BINARY_DIR) + "/out/screens";
    time::Scheduler scheduler;
    render::SoftwareCanvas canvas;
    // Checked before any stage is built, since without a working canvas nothing could be drawn.
    if (!canvas.ok()) {
        std::fprintf(stderr, "%s\n", canvas.error().c_str());
        return 1;
    }
    // Each picture has its own stage, so no objects carry over. They share the scheduler, which
    // main() never advances.
    display::Stage languages(scheduler);
    buildLanguages(languages.root());
    display::Stage scene(scheduler);
    buildScene(scene.root());
    display::Stage layout(scheduler);
    buildLayout(layout.root());
    // && stops at the first failure: if languages.png can't be written, the other two aren't
    // drawn.
    const bool ok = save(canvas, languages, dir + "/languages.png") && save(canvas, scene, dir + "/scene.png") &&
                    save(canvas, layout, dir + "/text_layout.png");
    return ok ? 0 : 1;
}
