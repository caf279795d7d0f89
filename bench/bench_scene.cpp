// The benchmark scene.
#include "bench_scene.h"

#include <string>

namespace qv::bench {

using namespace qv::display;

// Builds the SVG as text around a fixed 100 × 100 viewBox, so `size` scales the drawing without
// changing its shapes. The two colours sit two places apart in a table of six and so always
// differ, and the radius runs from 18 to 37: index 100 takes colours 4 and 0 and radius 18. The
// index must not be negative, since its remainder picks the table entry.
std::shared_ptr<const ImageAsset> tileArt(int index, int size) {
    static const char* const colours[] = {"#e07a5f", "#3d405b", "#81b29a", "#f2cc8f", "#5e548e", "#9a8c98"};
    const std::string c1 = colours[index % 6], c2 = colours[(index + 2) % 6];
    const std::string s = std::to_string(size);
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
                      "' viewBox='0 0 100 100'><rect x='4' y='4' width='92' height='92' rx='14' fill='" + c1 +
                      "'/><circle cx='50' cy='50' r='" + std::to_string(18 + index % 20) + "' fill='" + c2 +
                      "'/><path d='M20 80 L50 30 L80 80 Z' fill='#ffffff' opacity='0.35'/></svg>";
    auto asset = std::make_shared<ImageAsset>();
    asset->name = "tile" + std::to_string(index) + ".svg";
    asset->format = ImageAsset::Format::Svg;
    asset->bytes.assign(svg.begin(), svg.end());
    asset->width = size;
    asset->height = size;
    return asset;
}

namespace {

// A 24-frame clip whose one bitmap child slides and turns over the whole timeline.
std::shared_ptr<Symbol> slidingSymbol(const std::shared_ptr<const ImageAsset>& art, int index) {
    auto s = std::make_shared<Symbol>();
    s->className = "Sliding" + std::to_string(index);
    s->totalFrames = 24;
    Placement p;
    p.name = "mover";
    p.firstFrame = 1;
    p.lastFrame = 24;
    p.content = BitmapSpec{art, 80, 80};
    Keyframe a, b;
    a.frame = 1;
    b.frame = 24;
    // Only the end key departs from the default state. BM_PlainCopyFloor imitates this motion with
    // 8 pixels and 3.75 degrees a frame (24 × 3.75 = 90), so change the two together.
    b.state.x = 200;
    b.state.rotation = 90;
    b.state.alpha = 0.6;
    a.ease = Ease::QuadInOut;
    p.keys = {a, b};
    s->placements.push_back(std::move(p));
    return s;
}

}  // namespace

BenchScene buildScene(Stage& stage, bool playing) {
    BenchScene scene;
    Clip& root = stage.root();
    // Makes 57 still bitmaps; the clips' three children bring the list to 60.
    for (int i = 0; i < BenchScene::kBitmaps - BenchScene::kPlaying; ++i) {
        auto art = tileArt(i, 72);
        auto b = std::make_shared<Bitmap>();
        b->setImage(art, 72, 72);
        // Twelve to a row, 84 apart, which leaves 12 between tiles of 72: i = 56 lands in column
        // 8, row 4, at (680, 344).
        b->setPosition(8 + (i % 12) * 84, 8 + (i / 12) * 84);
        root.addChild(b);
        scene.images.push_back(art);
        scene.bitmaps.push_back(b);
    }
    static const char* const words[] = {"Play", "Settings", "Language", "Continue", "Coins: 50",
                                        "Level 12", "Hint", "Watch a video for 10 coins"};
    for (int i = 0; i < BenchScene::kTexts; ++i) {
        auto t = std::make_shared<TextField>();
        TextStyle style;
        style.size = 18 + i % 3 * 4;
        style.width = 240;
        style.height = 32;
        style.color = 0xFFFFFF;
        t->setStyle(style);
        t->setText(words[i % 8]);
        // Four columns and five rows; the last row starts at 568 and its 32 of height end at the
        // stage's bottom, 600.
        t->setPosition(16 + (i % 4) * 250, 440 + (i / 4) * 32);
        root.addChild(t);
        scene.texts.push_back(t);
    }
    for (int i = 0; i < BenchScene::kPlaying; ++i) {
        // Starting at 100 keeps these asset names apart from the stills' tile0 to tile56.
        auto art = tileArt(100 + i, 80);
        auto clip = std::make_shared<Clip>();
        clip->bindSymbol(slidingSymbol(art, i), nullptr);
        clip->construct();
        if (!playing) clip->stop();
        clip->setPosition(60 + i * 320, 350);
        root.addChild(clip);
        scene.images.push_back(art);
        // The moving bitmaps must stay last in the list: BM_PlainCopyFloor finds them by position,
        // 80 copies - 20 texts - 3 = index 57 onwards.
        scene.bitmaps.push_back(std::dynamic_pointer_cast<Bitmap>(clip->getChildByName("mover")));
        scene.playing.push_back(clip);
    }
    return scene;
}

}  // namespace qv::bench
