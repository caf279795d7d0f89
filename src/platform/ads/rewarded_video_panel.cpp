// The drawn rewarded video; see rewarded_video_panel.h. Colours are the game's palette
// (docs/art.md): night and dusk for the picture, gold for the coin, teal for the progress,
// coral for closing.
#include "platform/ads/rewarded_video_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/panel_text.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace qv::ads {
namespace {

// Builds the whole picture once, in the constructor, adding children from back to front, and
// afterwards changes only a few of them. The panel has no clock of its own: its owner calls
// showProgress() with the time played, and countdown, bar and coin are worked out from that alone.
// offerClose() and finish() reveal the close button, whose visibility is also the record of
// whether closing is allowed. A tap on it ends in the owner's callback; removing the panel is left
// to the owner.
constexpr std::uint32_t kNight = 0xFF172033, kDusk = 0xFF243150, kStone = 0xFF3B4A72, kMist = 0xFF8FA3C9;
// kInk and kCream have no alpha byte because they are text colours; a shape that uses kCream must
// add the alpha itself, as in 0xFF000000 | kCream.
constexpr std::uint32_t kParchment = 0xFFF6EEDB, kInk = 0x2A2433, kCream = 0xFFF7E6, kGold = 0xFFF2B544;
constexpr std::uint32_t kGoldEdge = 0xFFC98D22, kTeal = 0xFF36A597, kCoral = 0xFFE0604F, kCoralEdge = 0xFFB8483A;

constexpr double kBarX = 24, kBarY = 566, kBarW = display::Stage::kWidth - 48, kBarH = 12;
// The dial ends at 828 + 72 = 900, which leaves a gap of 24 before the close button at 924.
constexpr double kCloseX = 924, kCloseY = 14, kCloseD = 76;
constexpr double kDialX = 828, kDialY = 16, kDialD = 72;

display::ShapePrimitive rectPrimitive(double x, double y, double w, double h, std::uint32_t argb) {
    display::ShapePrimitive p;
    p.x = x, p.y = y, p.width = w, p.height = h;
    p.fill = argb;
    return p;
}

// Takes a centre and a diameter, while the primitive wants the corner of its box: centre (512,
// 240) with diameter 420 gives x = 302, y = 30.
display::ShapePrimitive ellipsePrimitive(double cx, double cy, double d, std::uint32_t argb) {
    display::ShapePrimitive p;
    p.kind = display::ShapePrimitive::Kind::Ellipse;
    p.x = cx - d / 2, p.y = cy - d / 2, p.width = d, p.height = d;
    p.fill = argb;
    return p;
}

std::shared_ptr<display::Shape> rect(double x, double y, double w, double h, std::uint32_t argb, double radius = 0) {
    auto shape = std::make_shared<display::Shape>();
    shape->setRect(x, y, w, h, argb, radius);
    return shape;
}

std::shared_ptr<display::Shape> circle(double cx, double cy, double d, std::uint32_t argb) {
    auto shape = std::make_shared<display::Shape>();
    shape->setEllipse(cx - d / 2, cy - d / 2, d, d, argb);
    return shape;
}

// A bar of `length` and `thickness` through (cx, cy) at `degrees`, as a polygon.
display::ShapePrimitive slantedBar(double cx, double cy, double length, double thickness, double degrees,
                                   std::uint32_t argb) {
    // (ux, uy) runs from the centre to the middle of one end, (vx, vy) from the centre to the
    // middle of one long side. For 36 by 8 at 45 degrees they are about (12.7, 12.7) and (-2.8,
    // 2.8).
    const double a = degrees * 3.14159265358979 / 180.0;
    const double ux = std::cos(a) * length / 2, uy = std::sin(a) * length / 2;
    const double vx = -std::sin(a) * thickness / 2, vy = std::cos(a) * thickness / 2;
    display::ShapePrimitive p;
    p.kind = display::ShapePrimitive::Kind::Polygon;
    // The corners follow the outline in turn; in another order the edges would cross and the bar
    // would become a bow tie.
    p.points = {{cx - ux - vx, cy - uy - vy}, {cx + ux - vx, cy + uy - vy}, {cx + ux + vx, cy + uy + vy},
                {cx - ux + vx, cy - uy + vy}};
    p.fill = argb;
    return p;
}

}  // namespace

RewardedVideoPanel::RewardedVideoPanel(const RewardedVideoTexts& texts, Closed closed)
    : texts_(texts), closed_(std::move(closed)) {
    setName(kName);
    // The picture: the game's night, lamplight, and a coin with a keyhole that spins as the
    // video plays; the game's name below.
    // One shape for the whole still picture: it is drawn as one layer.
    auto picture = std::make_shared<display::Shape>();
    display::ShapeSpec scene;
    // This rectangle covers the whole stage with an opaque colour, so nothing of the game shows
    // through.
    scene.primitives.push_back(rectPrimitive(0, 0, display::Stage::kWidth, display::Stage::kHeight, kNight));
    scene.primitives.push_back(rectPrimitive(0, 360, display::Stage::kWidth, 240, kDusk));
    for (int ring = 0; ring < 4; ++ring) {
        // Diameters run 420, 340, 260, 180 and alphas 0x14, 0x20, 0x2C, 0x38. The discs overlap,
        // so the glow grows stronger towards the middle.
        const double d = 420 - ring * 80;
        scene.primitives.push_back(ellipsePrimitive(512, 240, d, (0x14u + ring * 0x0Cu) << 24 | (kGold & 0xFFFFFF)));
    }
    picture->setSpec(scene);
    addChild(picture);
    addCoin();
    addChild(centredText("Quorvane", "en", 212, 372, 600, 70, 56, kCream, true));

    // The badge that says this is an advert.
    addChild(rect(24, 22, 168, 48, kParchment, 24));
    addChild(centredText(texts_.badge, texts_.lang, 32, 30, 152, 34, 22, kInk, true));

    // The countdown dial.
    dial_ = std::make_shared<display::Clip>();
    dial_->setMouseEnabled(false);
    dial_->setMouseChildren(false);
    dial_->addChild(circle(kDialD / 2, kDialD / 2, kDialD, kMist));
    dial_->addChild(circle(kDialD / 2, kDialD / 2, kDialD - 8, kNight));
    // The field is as wide as the dial, so centring keeps both "9" and "10" on the dial's axis.
    countdown_ = centredText("", "en", 0, (kDialD - 40) / 2, kDialD, 44, 32, kCream, true);
    countdown_->setName("countdown");
    dial_->addChild(countdown_);
    dial_->setPosition(kDialX, kDialY);
    addChild(dial_);

    // What the player reads about the reward.
    pill_ = rect(162, 468, 700, 64, kStone, 32);
    addChild(pill_);
    message_ = centredText(texts_.watching, texts_.lang, 182, 482, 660, 40, 24, kCream, false);
    message_->setName("videoMessage");
    addChild(message_);

    // The progress of the video.
    addChild(rect(kBarX, kBarY, kBarW, kBarH, kDusk, kBarH / 2));
    // Left empty here: showProgress() gives it its rectangle, on top of the track added just
    // before.
    bar_ = std::make_shared<display::Shape>();
    addChild(bar_);

    addCloseButton(texts_.close, texts_.lang);
    // Must come last, since it writes to countdown_, bar_ and coin_. Until the first real call the
    // dial reads "1", the bar is a dot and the coin faces front.
    showProgress(0, 1);
}

// The coin is drawn around the clip's own origin, so that setScaleX() narrows it about its middle.
// Drawn at stage coordinates, it would slide sideways as it turned.
void RewardedVideoPanel::addCoin() {
    coin_ = std::make_shared<display::Clip>();
    coin_->setMouseEnabled(false);
    auto coin = std::make_shared<display::Shape>();
    display::ShapeSpec drawing;
    // Lies 8 lower and goes in first, so that only a rim shows below the gold face.
    drawing.primitives.push_back(ellipsePrimitive(0, 8, 200, kGoldEdge));
    drawing.primitives.push_back(ellipsePrimitive(0, 0, 200, kGold));
    display::ShapePrimitive ring;
    ring.kind = display::ShapePrimitive::Kind::Ellipse;
    ring.x = -72, ring.y = -72, ring.width = 144, ring.height = 144;
    ring.stroke = kGoldEdge;
    ring.strokeWidth = 6;
    drawing.primitives.push_back(ring);
    display::ShapePrimitive hole;
    hole.kind = display::ShapePrimitive::Kind::Ellipse;
    // The round hole ends at y = -4 and the slot starts at -14; the overlap in one colour hides
    // the join of the keyhole.
    hole.x = -18, hole.y = -40, hole.width = 36, hole.height = 36;
    hole.fill = kGoldEdge;
    drawing.primitives.push_back(hole);
    display::ShapePrimitive slot;
    slot.kind = display::ShapePrimitive::Kind::Polygon;
    slot.points = {{-8, -14}, {8, -14}, {16, 36}, {-16, 36}};
    slot.fill = kGoldEdge;
    drawing.primitives.push_back(slot);
    display::ShapePrimitive shine;
    shine.kind = display::ShapePrimitive::Kind::Ellipse;
    shine.x = -70, shine.y = -82, shine.width = 56, shine.height = 30;
    shine.fill = 0x70000000 | kCream;
    drawing.primitives.push_back(shine);
    coin->setSpec(drawing);
    coin_->addChild(coin);
    coin_->setPosition(512, 232);
    addChild(coin_);
}

void RewardedVideoPanel::addCloseButton(const std::string& caption, const std::string& lang) {
    closeBtn_ = std::make_shared<display::Clip>();
    closeBtn_->setName("closeBtn");
    closeBtn_->setMouseChildren(false);  // one control: the circle, the cross and the caption
    const double c = kCloseD / 2;
    // The darker disc, 6 lower, shows as a rim below; the coral disc, 8 smaller than the cream
    // one, leaves a cream ring 4 wide.
    closeBtn_->addChild(circle(c, c + 6, kCloseD, kCoralEdge));
    closeBtn_->addChild(circle(c, c, kCloseD, 0xFF000000 | kCream));
    closeBtn_->addChild(circle(c, c, kCloseD - 8, kCoral));
    auto cross = std::make_shared<display::Shape>();
    display::ShapeSpec drawing;
    drawing.primitives.push_back(slantedBar(c, c, 36, 8, 45, 0xFF000000 | kCream));
    drawing.primitives.push_back(slantedBar(c, c, 36, 8, -45, 0xFF000000 | kCream));
    cross->setSpec(drawing);
    closeBtn_->addChild(cross);
    // The field is wider than the circle to give longer captions room: 120 wide from -22, its
    // middle is at 38, the circle's own centre.
    closeBtn_->addChild(centredText(caption, lang, -22, kCloseD + 8, kCloseD + 44, 28, 18, kCream, true));
    closeBtn_->setPosition(kCloseX, kCloseY);
    closeBtn_->setVisible(false);
    // The handler holds a bare `this`, so the button must not be kept alive beyond the panel.
    closeBtn_->addEventListener(display::EventType::Tap, "close", [this](const display::Event&) {
        if (done_ || !closeBtn_->visible()) return;
        // Set before the callback runs, so that a tap arriving during or after it is turned away.
        done_ = true;
        if (closed_) closed_();
    });
    addChild(closeBtn_);
}

void RewardedVideoPanel::showProgress(std::int64_t elapsed, std::int64_t length) {
    // A length of zero or less becomes 1, which keeps the division below defined and the clamp's
    // bounds in order.
    length = std::max<std::int64_t>(1, length);
    elapsed = std::clamp<std::int64_t>(elapsed, 0, length);
    const std::int64_t leftMs = length - elapsed;
    // Rounds up: 4001 ms left shows 5, 1 ms shows 1, and 0 appears only when the whole length has
    // been played.
    countdown_->setText(std::to_string((leftMs + 999) / 1000));
    const double w = kBarW * static_cast<double>(elapsed) / static_cast<double>(length);
    // Never narrower than it is high, so the rounded ends keep their shape; at the start it is a
    // 12 by 12 dot.
    bar_->setRect(kBarX, kBarY, std::max(w, kBarH), kBarH, kTeal, kBarH / 2);
    // Half a turn of the coin every 1.2 s; never edge-on, where it would vanish.
    const double turn = std::abs(std::cos(static_cast<double>(elapsed) * 3.14159265358979 / 1200.0));
    // At 600 ms the cosine is 0 and the floor of 0.12 applies; at 1200 ms the coin is at full
    // width again.
    coin_->setScaleX(std::max(0.12, turn));
}

// With `forfeits` false the message stays as it is, so a forfeit warning already shown is not
// taken back.
void RewardedVideoPanel::offerClose(bool forfeits) {
    closeBtn_->setVisible(true);
    if (forfeits) message_->setText(texts_.forfeit);
}

// Leaves the bar as last drawn, so a full bar needs showProgress() with the whole length first. A
// showProgress() call afterwards would turn the coin again.
void RewardedVideoPanel::finish() {
    dial_->setVisible(false);
    coin_->setScaleX(1);
    pill_->setRect(162, 468, 700, 64, kTeal, 32);
    message_->setText(texts_.earned);
    closeBtn_->setVisible(true);
}

// Stays true after the closing tap, because that sets done_ and does not hide the button.
bool RewardedVideoPanel::closeOffered() const { return closeBtn_->visible(); }

}  // namespace qv::ads
