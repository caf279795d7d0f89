"""The shell's rating prompt (two steps), the feedback panel and the contact page (two pages:
opened from the settings or the feedback panel, or from a support button). All are placed
hidden over the screens from the preloader on; code shows them."""

from art_lib import CORAL, CREAM, GOLD, INK, TEAL, C, S, alpha, circle, star, style
from art_widgets import button, card, dimmer, icon, paged_button, round_button


def _centred(w, h):
    return (1024 - w) // 2, (600 - h) // 2


def _stars(cx, y, n=5, r=20, gap=48, fill=GOLD):
    left = cx - gap * (n - 1) / 2
    return [star(left + i * gap, y, r, r * 0.45, 5, fill) for i in range(n)]


def rate_panel(pkg):
    """RatePanel: initRate asks whether the game is fun (yes, no); playRate asks for a rating
    in the store (yes_btn, no_btn). Code shows one step at a time."""
    # Buttons wide enough for the longest labels (Turkish, Malay) at 24 units.
    w, h = 640, 336
    x, y = _centred(w, h)
    bw, gap = 280, 24
    left, right = x + w / 2 - gap / 2 - bw, x + w / 2 + gap / 2
    msg = style(30, INK, "center", True, True, w - 80, 92)
    first = pkg.cls("ShellRateFirstStep", [
        C(pkg.text("ratepanel.initrate.en_txt3", msg), "en_txt3", x + 40, y + 104),
        C(button(pkg, "ShellRateYes", bw, 76, "ratepanel.initrate.yes", "gold", size=28, label_name="txt"), "yes",
          right, y + 218),
        C(button(pkg, "ShellRateNo", bw, 76, "ratepanel.initrate.no", "stone", size=24, label_name="txt"), "no",
          left, y + 218)], comment="initRate: the first step of the rating prompt.")
    second = pkg.cls("ShellRateSecondStep", [
        C(pkg.text("ratepanel.playrate.en_txt3", style(26, INK, "center", True, True, w - 80, 100)), "en_txt3",
          x + 40, y + 100),
        C(paged_button(pkg, "ShellRateNowButton", bw, 76, "ratepanel.playrate.yes_btn", "gold", 24), "yes_btn",
          right, y + 218),
        C(paged_button(pkg, "ShellRateNeverButton", bw, 76, "ratepanel.playrate.no_btn", "stone", 24), "no_btn",
          left, y + 218)], comment="playRate: the second step, the rating in the store.")
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         S([circle(x + w / 2, y + 2, 40, GOLD, CREAM, 4)] + icon("star", x + w / 2 - 24, y - 22, 48, CREAM), "badge"),
         S(_stars(x + w / 2, y + 72, fill=alpha(GOLD, 0.85)), "stars"),
         C(first, "initRate"), C(second, "playRate")]
    return pkg.cls("ShellRatePanel", p, comment=rate_panel.__doc__)


def feed_panel(pkg):
    """FeedPanel: after a "no" to the rating prompt, an invitation to write to us."""
    w, h = 640, 330
    x, y = _centred(w, h)
    bw, gap = 280, 24
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         S([circle(x + w / 2, y + 2, 40, TEAL, CREAM, 4)] + icon("mail", x + w / 2 - 24, y - 22, 48, CREAM), "badge"),
         C(pkg.text("feedpanel.en_txt2", style(32, INK, "center", True, False, w - 60)), "en_txt2", x + 30, y + 60),
         C(pkg.text("feedpanel.en_txt3", style(24, INK, "center", False, True, w - 90, 100)), "en_txt3",
           x + 45, y + 118),
         C(paged_button(pkg, "ShellFeedMailButton", bw, 76, "feedpanel.email_btn", "gold", 24),
           "email_btn", x + w / 2 + gap / 2, y + 220),
         C(paged_button(pkg, "ShellFeedLaterButton", bw, 76, "feedpanel.latr_btn", "stone", 24), "latr_btn",
           x + w / 2 - gap / 2 - bw, y + 220)]
    return pkg.cls("ShellFeedPanel", p, comment=feed_panel.__doc__)


def contact_page(pkg):
    """contactPage: page 1 (from the settings and the feedback panel) is headed "Contact us",
    page 2 (from the support buttons) "Support"; both offer the support mail and the maker's
    four pages in `via`."""
    w, h = 660, 430
    x, y = _centred(w, h)
    head = style(34, INK, "center", True, False, w - 120)
    ways = [("fbjrv", "ShellContactSocial", "people", "teal"), ("instajrv", "ShellContactPhoto", "camera", "coral"),
            ("tweetjrv", "ShellContactMicroblog", "bubble", "stone"),
            ("watsappjrv", "ShellContactMessaging", "phone", "teal")]
    d, gap = 84, 40
    left = (w - (4 * d + 3 * gap)) / 2
    via = [C(button(pkg, "ShellContactMail", 360, 80, "contactpage.mailjrv", "gold", size=28), "mailjrv",
             (w - 360) / 2, 0)]
    via += [C(round_button(pkg, cls, d, kind, tone), name, left + i * (d + gap), 112)
            for i, (name, cls, kind, tone) in enumerate(ways)]
    group = pkg.cls("ShellContactWays", via, comment="via: the mail button and the maker's four pages.")
    p = [S(dimmer(), "dim", to=2), S(card(w, h), "card", x, y, to=2),
         S([circle(x + w / 2, y + 2, 40, CORAL, CREAM, 4)] + icon("mail", x + w / 2 - 24, y - 22, 48, CREAM),
           "badge", to=2),
         C(pkg.text("contactpage.title", head), "title", x + 60, y + 50, frm=1, to=1),
         C(pkg.text("title.support", head), "title", x + 60, y + 50, frm=2, to=2),
         C(pkg.text("contactpage.txt", style(24, INK, "center", False, True, w - 70, 72)), "txt", x + 35, y + 104,
           to=2),
         C(group, "via", x, y + 214, to=2),
         C("ShellCloseButton", "btnClose", x + w - 48, y - 18, to=2)]
    return pkg.cls("ShellContactPage", p, frames=2, auto_play=False, comment=contact_page.__doc__)
