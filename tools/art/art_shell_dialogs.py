"""The shell's own overlays: the advert panel, the re-consent wait popup, the exit dialog,
the pause popup, the new-release corner, the update reward panel, the gift box and the debug
controls. Dialogs are placed visible; code hides them."""

from art_lib import (CORAL, CREAM, TEAL, DUSK, GOLD, INK, LAMP, MIST, NIGHT, PARCHMENT, C, S, T, alpha,
                     circle, rect, rrect, star, style)
from art_widgets import button, card, coin, dimmer, icon, paged_button, round_button


def _centred(w, h):
    return (1024 - w) // 2, (600 - h) // 2


def adspanel(pkg):
    w, h = 600, 400
    x, y = _centred(w, h)
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         S(icon("video", x + w / 2 - 28, y + 26, 56, CORAL), "icon"),
         C(pkg.text("adspanel.txt77", style(32, INK, "center", True, False, w - 80)), "txt77", x + 40, y + 88),
         C(pkg.text("adspanel.txt78", style(22, INK, "center", False, True, w - 100, 70)), "txt78", x + 50, y + 144),
         C(pkg.text("adspanel.txt79", style(20, "#5a4f60", "center", False, True, w - 100, 64)), "txt79",
           x + 50, y + 222),
         C(button(pkg, "ShellAdChoicesButton", 280, 68, "adspanel.test_btn", "teal", label_name="txt"),
           "test_btn", x + (w - 280) / 2, y + 300),
         C(round_button(pkg, "ShellCloseButton", 64, "close", "coral"), "btnClose", x + w - 48, y - 18)]
    return pkg.cls("ShellAdsPanel", p, comment="adspanel: shown when a video the player asked for could not be had.")


def consent_wait(pkg, pros):
    w, h = 380, 230
    x, y = _centred(w, h)
    p = [S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
         C(pros, "pros", x + w / 2, y + 78),
         C(pkg.text("waitpopup.message", style(24, CREAM, "center", True, True, w - 60)), "txt", x + 30, y + 140)]
    return pkg.cls("ShellConsentWait", p, comment="consentrtpopup: waits for the ad consent form.")


def exit_dialog(pkg):
    """exit_panel: page 1 is the dialog; the title and a language change send it to page 2,
    which shows the same dialog, so that the next return to page 1 builds its texts anew."""
    w, h = 600, 330
    x, y = _centred(w, h)
    msg_st = style(28, INK, "center", True, True, w - 90, 84)
    outside = pkg.text("exit.message.outside", msg_st)
    inside = pkg.text("exit.message.inside", msg_st)
    message = pkg.cls("ShellExitMessage", [C(outside, "mc", frm=1, to=1), C(inside, "mc", frm=2, to=2)],
                      frames=2, auto_play=False,
                      comment="mc of exit_panel: page 1 asks to quit the game, page 2 to leave the level.")
    yes = paged_button(pkg, "ShellExitYes", 230, 72, "exit.exit_btn", "coral", 28)
    no = button(pkg, "ShellExitNo", 230, 72, "exit.enter_inside", "teal", size=28)
    p = [S(dimmer(), "dim", to=2), S(card(w, h), "card", x, y, to=2),
         S([circle(x + w / 2, y + 2, 40, CORAL, CREAM, 4)] + icon("home", x + w / 2 - 22, y - 20, 44, CREAM),
           "badge", to=2)]
    for page in (1, 2):
        p += [C(message, "mc", x + 45, y + 86, frm=page, to=page),
              C(yes, "exit_btn", x + 60, y + 210, frm=page, to=page),
              C(no, "enter_inside", x + w - 60 - 230, y + 210, frm=page, to=page)]
    return pkg.cls("ShellExitDialog", p, frames=2, auto_play=False, comment=exit_dialog.__doc__)


def pause_popup(pkg):
    w, h = 480, 300
    x, y = _centred(w, h)
    p = [S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
         S([circle(x + w / 2, y + 70, 38, alpha(LAMP, 0.18))] + icon("pause", x + w / 2 - 26, y + 44, 52, LAMP),
           "icon"),
         C(pkg.text("pause.title", style(40, CREAM, "center", True, False, w - 60)), "txt", x + 30, y + 118),
         C(button(pkg, "ShellContinueButton", 280, 76, "pause.continu", "gold", "play", 30), "continu",
           x + (w - 280) / 2, y + 196)]
    return pkg.cls("ShellPausePopup", p, comment="popupMc: shown when the game comes back from the background.")


def corner(pkg):
    """The four clips of the new-release corner (top right): frame, promoted game, button, holder."""
    x, y = 806, 12
    frame = pkg.cls("ShellCornerFrame", [S([rrect(0, 4, 206, 172, 22, alpha(NIGHT, 0.5)),
                                            rrect(0, 0, 206, 168, 22, DUSK, GOLD, 4),
                                            rrect(58, -10, 90, 24, 12, CORAL)] +
                                           [star(103, 2, 9, 3.5, 5, CREAM)])],
                    mouse_enabled=False, mouse_children=False)
    game = pkg.cls("ShellCornerGame", [S([rrect(0, 0, 84, 84, 18, "#2f5d62", CREAM, 3),
                                          circle(42, 38, 20, "#bfe8d8"), circle(50, 32, 7, "#2f5d62"),
                                          rect(8, 62, 68, 14, "#1f3f44")])],
                   mouse_children=False, comment="NewDummy: the promoted game's picture.")
    btn = button(pkg, "ShellCornerButton", 182, 64, "corner.txt1", "gold", size=24, label_name="txt1")
    return [C(frame, "OuterFrame", x, y, frm=2), C(game, "NewDummy", x + 61, y + 18, frm=2),
            C(btn, "newReleaseButton", x + 12, y + 98, frm=2),
            C("ShellHolder", "OutMc", x, y, frm=2)]


def reward_panel(pkg):
    # Wide enough for the longest thanks (Malay, Japanese) on one line.
    w, h = 600, 330
    x, y = _centred(w, h)
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y), S(coin(x + w / 2 - 36, y + 24, 72), "coin"),
         C(pkg.text("updatereward.title", style(28, INK, "center", True, False, w - 50)), "title", x + 25, y + 108),
         C(pkg.text("updatereward.rwd_txt", style(24, INK, "center", False, True, w - 80, 64)), "rwd_txt",
           x + 40, y + 160),
         C(paged_button(pkg, "ShellClaimButton", 240, 72, "updatereward.claim", "gold", 28), "claim",
           x + (w - 240) / 2, y + 234)]
    return pkg.cls("ShellRewardPanel", p, comment="rewardPanel: the update reward, shown once after an update.")


def update_prompt(pkg):
    """updatepop: a newer version of the game is out; the store or later."""
    w, h = 600, 390
    x, y = _centred(w, h)
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         S([circle(x + w / 2, y + 62, 38, TEAL, CREAM, 3)] + icon("refresh", x + w / 2 - 20, y + 42, 40, CREAM), "badge"),
         C(pkg.text("update.txt1", style(32, INK, "center", True, False, w - 60)), "txt1", x + 30, y + 112),
         C(pkg.text("update.txt2", style(22, INK, "center", False, True, w - 80, 100)), "txt2", x + 40, y + 160),
         C(paged_button(pkg, "ShellUpdateStoreButton", 220, 68, "update.gostore", "gold", 26), "goStoreBtn",
           x + w / 2 + 10, y + 292),
         C(paged_button(pkg, "ShellUpdateCloseButton", 220, 68, "update.close", "coral", 26), "closeBtn",
           x + w / 2 - 230, y + 292)]
    return pkg.cls("ShellUpdatePrompt", p, comment="updatepop: the update prompt for an outdated app.")


def gift_box(pkg):
    """The title's gift button and the card beside it with the next gift's coins."""
    gift = round_button(pkg, "ShellGiftButton", 84, "gift", "coral")
    w = 200
    p = [S([rrect(0, 0, w, 76, 18, alpha(NIGHT, 0.8), alpha(GOLD, 0.7), 3)]),
         C(pkg.text("title.nextgift", style(18, MIST, "left", True, False, 176)), "txt", 12, 8),
         T("15", style(30, CREAM, "left", True, False, 80), "Nxt_Reward_txt", 60, 32),
         S(coin(16, 36, 32))]
    box = pkg.cls("ShellGiftBox", p, mouse_children=False, comment="mcGiftBox: coins of the next gift.")
    notice_w, notice_h = 460, 220
    nx, ny = _centred(notice_w, notice_h)
    notice = pkg.cls("ShellGiftNotice", [
        S(card(notice_w, notice_h), "card", nx, ny), S(icon("gift", nx + 30, ny + 30, 56, CORAL)),
        C(pkg.text("title.nogift", style(26, INK, "left", True, True, notice_w - 130, 120)), "txt", nx + 104, ny + 40),
        C("ShellCloseButton", "btnClose", nx + notice_w - 48, ny - 18)],
        behaviour="ShellNotice", comment="mcGiftNotFound: the no-gift notice; it hides itself and closes by its button.")
    return gift, box, notice


def debug_controls(pkg):
    """The developers' two buttons: small, faint, in corners."""
    dot = pkg.cls("ShellDebugButton", [S([rrect(0, 0, 40, 40, 10, alpha(MIST, 0.10), alpha(MIST, 0.25), 1.5)])],
                  mouse_children=False, comment="btn and clBtn: developer controls, unobtrusive.")
    return dot
