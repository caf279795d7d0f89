"""The shell's two game-services overlays: the sign-in prompt loginpopup (page 1 the prompt,
page 2 the way back to page 1, which hides it) and the toast RS_POP that slides in from above
the stage after a sign-in, a sign-out and a restored cloud save. Code moves and hides them."""

from art_lib import CREAM, DUSK, GOLD, INK, LAMP, NIGHT, TEAL, C, S, alpha, circle, rrect, style
from art_settings import _icon as settings_icon
from art_widgets import button, card, coin, dimmer, icon, round_button

TOAST_W, TOAST_H = 560, 84


def _symbol(kind, x, y, s):
    if kind == "cloud":
        return settings_icon(kind, x, y, s, TEAL)
    if kind == "coin":
        return coin(x, y, s)
    return icon(kind, x, y, s, TEAL)


def login_popup(pkg):
    """loginpopup: a heading, three reasons with their symbols, the sign-in button and the
    close button; the same on both pages."""
    w, h = 620, 430
    x, y = (1024 - w) // 2, (600 - h) // 2
    line = style(22, INK, "left", False, True, w - 150, 56)
    reasons = [("loginpopup.txt2", "txt2", "cloud"), ("loginpopup.txt3", "txt3", "coin"),
               ("loginpopup.txt4", "txt4", "star")]
    p = [S(dimmer(), "dim", to=2), S(card(w, h), "card", x, y, to=2),
         S([circle(x + w / 2, y + 4, 42, TEAL, CREAM, 4)] + settings_icon("player", x + w / 2 - 24, y - 22, 48, CREAM),
           "badge", to=2),
         C(pkg.text("loginpopup.txt1", style(34, INK, "center", True, False, w - 80)), "txt1", x + 40, y + 60, to=2)]
    for i, (key, name, kind) in enumerate(reasons):
        ry = y + 118 + i * 72
        p += [S([circle(x + 64, ry + 26, 26, alpha(TEAL, 0.16))] + _symbol(kind, x + 46, ry + 8, 36), "icon" + name[-1],
                to=2),
              C(pkg.text(key, line), name, x + 108, ry + 2, to=2)]
    p += [C(button(pkg, "ShellLoginButton", 300, 76, "loginpopup.loginbtn", "gold", size=28), "loginBtn",
            x + (w - 300) / 2, y + h - 100, to=2),
          C(round_button(pkg, "ShellLoginCloseButton", 64, "close", "coral"), "clbtn", x + w - 48, y - 18, to=2)]
    return pkg.cls("ShellLoginPopup", p, frames=2, auto_play=False, comment=login_popup.__doc__)


def toast(pkg):
    """RS_POP: a dark pill with a check mark and the line; drawn from its own top, placed
    above the stage, and it never takes a touch."""
    p = [S([rrect(0, 6, TOAST_W, TOAST_H, TOAST_H / 2, alpha(NIGHT, 0.45)),
            rrect(0, 0, TOAST_W, TOAST_H, TOAST_H / 2, DUSK, alpha(GOLD, 0.8), 3),
            circle(TOAST_H / 2, TOAST_H / 2, 26, TEAL)] + icon("check", TOAST_H / 2 - 16, TOAST_H / 2 - 16, 32, CREAM),
           "face"),
         C(pkg.text("rs_pop.text", style(24, LAMP, "center", True, False, TOAST_W - 110), pkg.lt_nt()), "txt",
           TOAST_H, TOAST_H / 2 - 15)]
    return pkg.cls("ShellToast", p, mouse_enabled=False, mouse_children=False, comment=toast.__doc__)


def placements(pkg):
    """The two overlays on the shell's frames from start-up on: the toast's rest is y -120."""
    return [C(login_popup(pkg), "loginpopup", visible=False, frm=2, to=20),
            C(toast(pkg), "RS_POP", (1024 - TOAST_W) // 2, -120, frm=2, to=20)]
