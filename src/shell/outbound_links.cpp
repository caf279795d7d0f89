// Links out of the game; see outbound_links.h.
#include "shell/outbound_links.h"

#include "content/text_table.h"
#include "platform/display/event.h"
#include "platform/system/share.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"

namespace qv::shell {
namespace {

// The corner is shown from the start-up step "ganalytics" on.
constexpr int kCornerFrame = 4;

// Searched for at each use and not kept, so a dialog replaced with its screen is never held on to.
// Null when it is missing.
std::shared_ptr<display::Clip> askpanel(GameShell& shell) {
    return std::dynamic_pointer_cast<display::Clip>(shell.findByPath("askpanel"));
}

}  // namespace

// Does nothing for an empty link or without the openLink service, so callers may pass unset
// configuration values straight in.
void OutboundLinks::open(const std::string& link) {
    if (!link.empty() && shell_.services().openLink) shell_.services().openLink(link);
}

// Callers set UrlSGet1 before this call, though it is read only when yes is pressed. Without the
// dialog nothing opens. The handlers are set again at each opening under the same keys.
void OutboundLinks::askFun1() {
    auto panel = askpanel(shell_);
    if (!panel) return;
    panel->setVisible(true);
    if (auto message = panel->child<display::Clip>("txt1")) {
        message->gotoAndStop(1);
        showLanguagePage(message.get(), "txt1", shell_.languge());
    }
    if (auto yes = panel->child<display::Clip>("yes")) showLanguagePage(yes.get(), "no", shell_.languge());
    using display::EventType;
    if (auto yes = panel->getChildByName("yes")) {
        yes->addEventListener(EventType::Press, "onclickyes1", [this](const display::Event&) { onclickyes1(); });
    }
    if (auto no = panel->getChildByName("no")) {
        no->addEventListener(EventType::Press, "onclickno", [this](const display::Event&) { onclickno(); });
    }
}

// Clearing the link after opening it means a second press on yes opens nothing, because open
// ignores an empty string.
void OutboundLinks::onclickyes1() {
    shell_.ClickSound();
    if (auto panel = askpanel(shell_)) panel->setVisible(false);
    open(shell_.UrlSGet1);
    shell_.UrlSGet1.clear();
}

void OutboundLinks::onclickno() {
    shell_.ClickSound();
    if (auto panel = askpanel(shell_)) panel->setVisible(false);
}

// The link is overwritten at every tap, so one left behind by an earlier no cannot be opened here.
// Before frame 4, or without a game name, the dialog still shows but nothing is logged.
void OutboundLinks::ReleasedGame() {
    const std::string& game = shell_.promotion().config().cornerGame;
    if (shell_.currentFrame() >= kCornerFrame && !game.empty()) shell_.logNewReleaseEvent(game);
    shell_.UrlSGet1 = shell_.promotion().config().cornerPage;
    askFun1();
}

void OutboundLinks::share_btnFun() {
    shell_.ClickSound();
    system::Share* share = shell_.services().share;
    if (!share) return;  // no share sheet on this device
    const content::TextTable* texts = shell_.services().texts;
    // The fixed English text serves only when there is no text table at all.
    const std::string text = texts ? std::string(texts->text("share.text", shell_.languge())) : std::string("Try it now");
    share->share(text, shell_.storeUrl);
}

// The tile's frame selects the page: frame 3 opens pages[2]. A frame beyond the configured list
// opens nothing.
void OutboundLinks::newpromocongfun() {
    auto promo = std::dynamic_pointer_cast<display::Clip>(shell_.findByPath("promo1"));
    if (!promo) return;
    const auto& pages = shell_.promotion().config().tilePages;
    const int page = promo->currentFrame();
    if (page >= 1 && page <= static_cast<int>(pages.size())) open(pages[page - 1]);
}

void OutboundLinks::zelClick() { open(shell_.promotion().config().moreGamesPage); }

// services_.shell is read at the tap and not here, so an icon built before the shell is set still
// works later. The services must outlive the icon.
void MoreGamesIcon::onConstruct() {
    addEventListener(display::EventType::Tap, "zelClick", [this](const display::Event&) {
        if (services_.shell) services_.shell->zelClick();
    });
}

}  // namespace qv::shell
