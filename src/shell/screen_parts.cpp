// Pieces the shell's screens share; see screen_parts.h.
#include "shell/screen_parts.h"

#include <algorithm>

#include "shell/game_shell.h"

namespace qv::shell {

// The holder is emptied even when the class is unknown, so a failed lookup leaves it blank and not
// with the previous panel. A missing holder returns before anything is created.
std::shared_ptr<display::Clip> replacePanel(GameShell& shell, const char* holderName, const std::string& className) {
    auto holder = shell.child<display::Clip>(holderName);
    if (!holder) return nullptr;
    auto panel = std::dynamic_pointer_cast<display::Clip>(shell.getClass(className));
    // The holder may outlive the screen (it spans several frames): a visit starts afresh.
    holder->removeChildren();
    if (panel) holder->addChild(panel);
    return panel;
}

// During the first session (SessionNumber below 2) the art is left as it is; from 2 on it is
// hidden. Nothing here ever shows it again.
void hideTitlePicAfterFirstLaunch(GameShell& shell) {
    if (shell.fields().SessionNumber < 2) return;
    if (auto titlePic = shell.getChildByName("title_pic")) titlePic->setVisible(false);
}

// The handlers keep a plain pointer to the shell, so the shell must outlive the screen's buttons.
// Each button may be missing; without news_btn the rest is skipped.
void wireOnlineButtons(GameShell& shell, display::Clip& screen) {
    using display::EventType;
    GameShell* s = &shell;
    if (auto share = screen.getChildByName("share_btn")) {
        share->addEventListener(EventType::Press, "share_btnFun", [s](const display::Event&) { s->share_btnFun(); });
    }
    if (auto support = screen.getChildByName("support")) {
        support->addEventListener(EventType::Press, "ContactFun2", [s](const display::Event&) { s->ContactFun2(); });
    }
    auto news = screen.child<display::Clip>("news_btn");
    if (!news) return;
    news->addEventListener(EventType::Press, "news_btnFun", [s](const display::Event& e) { s->news_btnFun(e); });
    const StateFields& f = shell.fields();
    const bool enoughLevels = f.LearderValue >= 3;
    news->setVisible(enoughLevels);
    if (auto exm = news->getChildByName("exm")) {
        // Hidden first, so the badge's state in the art does not matter. With LearderValue 2 both
        // button and badge stay hidden, even during a campaign.
        exm->setVisible(false);
        if (!f.get_now && shell.newGamelaunch == "YES" && enoughLevels) exm->setVisible(true);
    }
}

// Returns null without content as well as without a pointer, so callers must test the result. The
// bounds are read once: content that grows later needs a new scroller.
std::unique_ptr<input::TouchScroller> makeScroller(input::PointerRouter* pointer, std::shared_ptr<display::Clip> content,
                                                   input::TouchScroller::Axis axis, bool stickToTouch,
                                                   double viewportLength) {
    if (!pointer || !content) return nullptr;
    input::TouchScroller::Options options;
    options.axis = axis;
    options.holdArea = 10;
    options.stickToTouch = stickToTouch;
    options.flingDuration = 800;
    const display::Rect bounds = content->contentBounds();
    const double end = axis == input::TouchScroller::Axis::Horizontal ? bounds.x + bounds.width : bounds.y + bounds.height;
    // Content ending at 1500 in a window of 800 may move to -700, where both ends meet. Content
    // ending at 500 would give 300, which is cut to 0, so short content cannot scroll.
    options.minPosition = std::min(0.0, viewportLength - end);
    options.maxPosition = 0;
    return std::make_unique<input::TouchScroller>(*pointer, std::move(content), options);
}

}  // namespace qv::shell
