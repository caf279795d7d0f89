"""The cloud save's overlays of the shell: the save indicator saveMc, the retrieve popup RT_POP
and the choice popup SYNC_POP with its confirm step. Code sets their pages, positions, texts
and visibility; the popups are placed hidden, the indicator out of sight at x -100."""

from art_lib import CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, C, S, T, alpha, circle, rect, rrect, style
from art_widgets import button, card, coin, dimmer, icon, paged_button, round_button, spinner


def _centred(w, h):
    return (1024 - w) // 2, (600 - h) // 2


def cloud_shape(x, y, w, color, outline=None):
    """A cloud w units wide, its top left corner at (x, y)."""
    u = w / 100.0
    parts = [circle(x + 30 * u, y + 40 * u, 20 * u, color, outline, 3 if outline else 1),
             circle(x + 55 * u, y + 30 * u, 26 * u, color, outline, 3 if outline else 1),
             circle(x + 76 * u, y + 44 * u, 18 * u, color, outline, 3 if outline else 1),
             rrect(x + 10 * u, y + 40 * u, 84 * u, 22 * u, 11 * u, color)]
    return parts


def save_indicator(pkg):
    """saveMc: a small tab at the left edge; mc rests on page 1 and turns from page 2 on."""
    turn = spinner(pkg, "ShellCloudSaveTurn", 24, 30, color=GOLD,
                   comment="mc of saveMc: rests on page 1; 2 to 24 turn, then again.")
    # Hidden at x -100, everything lies left of x 100; shown at x 20, from x -20 on is in sight.
    p = [S([rrect(-30, 4, 128, 134, 20, alpha(NIGHT, 0.5)), rrect(-30, 0, 128, 134, 20, DUSK, GOLD, 3)], "face"),
         S(cloud_shape(17, 16, 46, CREAM), "cloud"),
         C(turn, "mc", 40, 38),
         C(pkg.text("savemc.text", style(18, CREAM, "center", False, True, 116, 44), pkg.lt_nt()), "txt", -18, 76)]
    return pkg.cls("ShellSaveIndicator", p, mouse_enabled=False, mouse_children=False,
                   comment="saveMc: slides in to x 20 while the cloud save runs, out to x -100 after.")


def retrieve_popup(pkg):
    """RT_POP: busy (spinner turning, txt1) or failed (spinner still, txt2, btnClose)."""
    w, h = 520, 300
    x, y = _centred(w, h)
    pros = spinner(pkg, "ShellCloudRetrieveSpinner", 24, 44,
                   comment="pros of RT_POP: rests on page 1; 2 to 24 turn, then again.")
    p = [S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
         S(cloud_shape(x + w / 2 - 26, y + 70, 52, CREAM), "cloud"),
         C(pros, "pros", x + w / 2, y + 98),
         C(pkg.text("rt_pop.txt1", style(26, CREAM, "center", True, True, w - 80, 70)), "txt1", x + 40, y + 170),
         C(pkg.text("rt_pop.txt2", style(22, CREAM, "center", False, True, w - 80, 100)), "txt2", x + 40, y + 160),
         C(round_button(pkg, "ShellCloudCloseButton", 64, "close", "coral"), "btnClose", x + w - 48, y - 18)]
    return pkg.cls("ShellRetrievePopup", p, comment=retrieve_popup.__doc__)


def _column(pkg, x, y, w, heading, levels, coins, level_field, coin_field, picture):
    """One side of the choice: its heading, its picture, its levels and coins."""
    num = style(30, CREAM, "right", True, False, 90)
    lab = style(22, MIST, "left", False, False, w - 150)
    return [S([rrect(x, y, w, 170, 20, DUSK, alpha(GOLD, 0.7), 3)] + picture, "box_" + level_field),
            C(pkg.text(heading, style(24, LAMP, "left", True, False, w - 96), pkg.lt_nt()), heading_name(heading),
              x + 84, y + 24),
            S([rrect(x + 18, y + 76, w - 36, 36, 12, alpha(NIGHT, 0.6))] + icon("star", x + 26, y + 80, 28, GOLD),
              "row_" + level_field),
            C(pkg.text(levels, lab, pkg.lt_nt()), heading_name(levels), x + 62, y + 80),
            T("", num, level_field, x + w - 118, y + 76),
            S([rrect(x + 18, y + 120, w - 36, 36, 12, alpha(NIGHT, 0.6))] + coin(x + 26, y + 124, 28),
              "row_" + coin_field),
            C(pkg.text(coins, lab, pkg.lt_nt()), heading_name(coins), x + 62, y + 124),
            T("", num, coin_field, x + w - 118, y + 120)]


def heading_name(key):
    return key.split(".")[-1]


def choice_popup(pkg):
    """SYNC_POP: the cloud save and this device side by side, a button under each, and the
    confirm step alert over them."""
    w, h = 760, 500
    x, y = _centred(w, h)
    col_w = 320
    left, right = x + 40, x + w - 40 - col_w
    pages = [pkg.text("sync_pop.cloud_alert.1", style(22, INK, "center", False, True, w - 90, 60)),
             pkg.text("sync_pop.cloud_alert.2", style(22, INK, "center", False, True, w - 90, 60))]
    alert_msg = pkg.cls("ShellSyncMessage", [C(pages[0], "txt2", frm=1, to=1), C(pages[1], "txt2", frm=2, to=2)],
                        frames=2, auto_play=False,
                        comment="cloud_alert of SYNC_POP: page 1 asked in the settings, page 2 a newer cloud save.")
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         C(pkg.text("sync_pop.txt1", style(32, INK, "center", True, False, w - 80)), "txt1", x + 40, y + 28),
         C(alert_msg, "cloud_alert", x + 45, y + 78)]
    p += _column(pkg, left, y + 150, col_w, "sync_pop.txt3", "sync_pop.txt4", "sync_pop.txt5",
                 "lvl_count", "coin_count", cloud_shape(left + 16, y + 150 + 8, 60, CREAM))
    p += _column(pkg, right, y + 150, col_w, "sync_pop.txt6", "sync_pop.txt7", "sync_pop.txt8",
                 "lvl_count_local", "coin_count_local",
                 [rrect(right + 30, y + 150 + 12, 34, 54, 7, CREAM), rect(right + 35, y + 150 + 19, 24, 36, NIGHT),
                  circle(right + 47, y + 150 + 60, 3, NIGHT)])
    p += [C(paged_button(pkg, "ShellSyncCloudButton", col_w, 76, "sync_pop.loadcloudsave", "teal", 26),
            "LoadcloudSave", left, y + 350),
          C(paged_button(pkg, "ShellSyncLocalButton", col_w, 76, "sync_pop.loadlocalsave", "gold", 26),
            "LoadlocalSave", right, y + 350),
          C(round_button(pkg, "ShellSyncCloseButton", 64, "close", "coral"), "btnClose", x + w - 48, y - 18),
          C(confirm_step(pkg), "alert")]
    return pkg.cls("ShellSyncPopup", p, comment=choice_popup.__doc__)


def confirm_step(pkg):
    """alert of SYNC_POP: are you sure? sure_txt page 1 keeps this device, page 2 takes the cloud."""
    w, h = 560, 320
    x, y = _centred(w, h)
    msg = style(24, INK, "center", False, True, w - 80, 90)
    sure = pkg.cls("ShellSyncSure", [C(pkg.text("sync_pop.alert.sure_txt.1", msg), "txt2", frm=1, to=1),
                                     C(pkg.text("sync_pop.alert.sure_txt.2", msg), "txt2", frm=2, to=2)],
                   frames=2, auto_play=False, comment="sure_txt: page 1 keep this device, page 2 take the cloud.")
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         C(pkg.text("sync_pop.alert.txt1", style(32, INK, "center", True, False, w - 80)), "txt1", x + 40, y + 30),
         C(sure, "sure_txt", x + 40, y + 92),
         C(button(pkg, "ShellSyncYes", 220, 72, "sync_pop.alert.yes", "gold", label_name="txt1", size=28), "yes",
           x + w / 2 + 15, y + 216),
         C(button(pkg, "ShellSyncNo", 220, 72, "sync_pop.alert.no", "stone", label_name="txt1", size=28), "no",
           x + w / 2 - 235, y + 216)]
    return pkg.cls("ShellSyncConfirm", p, comment=confirm_step.__doc__)


def overlays(pkg, frm, to):
    """The three overlays as the shell's timeline places them, from `frm` to `to`."""
    return [C(retrieve_popup(pkg), "RT_POP", visible=False, frm=frm, to=to),
            C(choice_popup(pkg), "SYNC_POP", visible=False, frm=frm, to=to),
            C(save_indicator(pkg), "saveMc", -100, 96, frm=frm, to=to)]
