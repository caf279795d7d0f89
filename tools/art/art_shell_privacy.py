"""The privacy popup `privacy` of the settings screen: the manor's wall, dimmed, with a parchment
card; its content `mc` holds the two pages side by side, 600 units apart, and slides between
them behind a window in the card. The runtime has no masks, so two curtains (the wall and the
card's edge again, over the band where the pages run) hide the page that is not shown."""

from art_images import screen_background
from art_lib import (CREAM, INK, LAMP, PARCHMENT, SHADE, C, I, S, alpha, languages, rect, rrect, style)
from art_widgets import button, card, icon, paged_button, round_button

FIRST_X = 112             # mc's place on the first page (the shell puts it there)
PAGE = 600                # the second page lies this far to the right
WIN_X0, WIN_X1 = 212, 812  # the window in the card where a page shows
BAND_Y0, BAND_Y1 = 150, 448
CARD_X, CARD_Y, CARD_W, CARD_H = 152, 56, 720, 500
EDGE = "#d9c49a"


def _wall_strip(x, w):
    """The band of the wall between x and x + w, as an image of its own."""
    full = screen_background()
    crop = full.replace('width="1024" height="600" viewBox="0 0 1024 600"',
                        'width="%d" height="%d" viewBox="%d %d %d %d"' % (w, BAND_Y1 - BAND_Y0, x, BAND_Y0, w,
                                                                         BAND_Y1 - BAND_Y0), 1)
    assert crop != full, "the wall's size changed"
    return crop


def _curtain(pkg, side):
    """What lies over the band beside the window: the wall, the veil, the card's rim."""
    h = BAND_Y1 - BAND_Y0
    if side == "left":
        x0, x1 = 0, WIN_X0
        rim = [rect(CARD_X, BAND_Y0, WIN_X0 - CARD_X, h, PARCHMENT), rect(CARD_X - 2, BAND_Y0, 4, h, EDGE),
               rect(CARD_X + 11, BAND_Y0, 2, h, alpha(EDGE, 0.55))]
    else:
        x0, x1 = WIN_X1, 1024
        right = CARD_X + CARD_W
        rim = [rect(right, BAND_Y0, 6, h, alpha(SHADE, 0.45)), rect(WIN_X1, BAND_Y0, right - WIN_X1, h, PARCHMENT),
               rect(right - 2, BAND_Y0, 4, h, EDGE), rect(right - 13, BAND_Y0, 2, h, alpha(EDGE, 0.55))]
    wall = pkg.image("privacy_wall_%s.svg" % side, _wall_strip(x0, x1 - x0))
    return [I(wall, "wall_" + side, x0, BAND_Y0, w=x1 - x0, h=h),
            S([rect(x0, BAND_Y0, x1 - x0, h, alpha(SHADE, 0.62))] + rim, "rim_" + side)]


def _content(pkg):
    """mc: one page per language, each with the two text pages and the mail link `ct`."""
    names = languages(pkg.table)
    left = WIN_X0 - FIRST_X + 24       # the text's left edge inside mc
    text_w = WIN_X1 - WIN_X0 - 48
    page_st = style(21, INK, "left", False, True, text_w, BAND_Y1 - BAND_Y0 - 12)
    page2_st = style(21, INK, "left", False, True, text_w, 190)
    one = pkg.text("privacy.mc.1", page_st, pkg.lt_nt())
    two = pkg.text("privacy.mc.2", page2_st, pkg.lt_nt())
    ct = button(pkg, "ShellPrivacyMailButton", 280, 68, "privacy.ct", "teal", "mail", 24)
    n = len(names)
    parts = [C(one, "page1", left, 8, to=n), C(two, "page2", left + PAGE, 8, to=n)]
    for i in range(n):
        parts.append(C(ct, "ct", left + PAGE + (text_w - 280) / 2, 214, frm=i + 1, to=i + 1))
    return pkg.cls("ShellPrivacyPages", parts, frames=n, labels={l: i + 1 for i, l in enumerate(names)},
                   behaviour=pkg.lt(), auto_play=False,
                   comment="mc of privacy: a page per language; the text pages sit 600 apart, ct on the second.")


def privacy_popup(pkg):
    bg = pkg.image("screen_bg.svg", screen_background())
    cx = CARD_X + CARD_W / 2
    heading = pkg.text("privacy.txt1", style(32, INK, "center", True, False, CARD_W - 200))
    nxt = paged_button(pkg, "ShellPrivacyNext", 200, 68, "privacy.nxt", "gold", 24, icon_kind="arrow_right")
    prev = paged_button(pkg, "ShellPrivacyPrev", 200, 68, "privacy.prev", "stone", 24, icon_kind="arrow_left")
    p = [I(bg, "wall", w=1024, h=600),
         S([rect(0, 0, 1024, 600, alpha(SHADE, 0.62))], "veil"),
         S(card(CARD_W, CARD_H), "card", CARD_X, CARD_Y),
         S([rrect(cx - 30, CARD_Y - 26, 60, 60, 30, "#8a6d3b", CREAM, 3)] +
           icon("book", cx - 17, CARD_Y - 13, 34, LAMP), "badge"),
         C(heading, "txt1", CARD_X + 100, CARD_Y + 30),
         S([rect(WIN_X0, BAND_Y0 - 14, WIN_X1 - WIN_X0, 3, alpha("#b89a63", 0.6)),
            rect(WIN_X0, BAND_Y1 + 8, WIN_X1 - WIN_X0, 3, alpha("#b89a63", 0.6))], "rules"),
         C(_content(pkg), "mc", FIRST_X, BAND_Y0)]
    p += _curtain(pkg, "left") + _curtain(pkg, "right")
    p += [C(prev, "prev", WIN_X0, BAND_Y1 + 20),
          C(nxt, "nxt", WIN_X1 - 200, BAND_Y1 + 20),
          C(round_button(pkg, "ShellPrivacyClose", 64, "close", "coral"), "cls", CARD_X + CARD_W - 48, CARD_Y - 18)]
    return pkg.cls("ShellPrivacyPopup", p, comment=__doc__.split("\n\n")[0])
