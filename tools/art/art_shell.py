"""The app package "Quorvane": the shell's main clip GameShell, twenty screens on twenty
frames, with the clips the shell drives placed over the frames where they exist and the empty
holders that the screens fill with panels."""

import art_shell_bonus as bonus
import art_shell_cloud as cloud
import art_shell_dialogs as dialogs
import art_shell_logo as logo
import art_shell_news as news
import art_shell_privacy as privacy
import art_shell_signin as signin
import art_shell_rating as rating
from art_images import logo_background, screen_background, startup_background
from art_lib import (CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, STONE, C, I, Package, S, T, alpha, rect,
                     rrect, style)
from art_widgets import button, holder, icon, round_button

LABELS = {"declaration": 2, "purchase": 3, "ganalytics": 4, "admob": 5, "promote": 6, "coremob": 7,
          "preloader": 8, "title1": 9, "gameselection1": 10, "game page": 11, "lang": 12, "hintPPage": 13,
          "gameselection": 14, "settingpanel": 18, "moreg": 20}
FRAMES = 20


def _on(frame):
    return {"frm": frame, "to": frame}


def gallery_clip(pkg):
    """TGame1: page 1 idle, page 2 live, page 3 rebuild. The parts live on page 2 only, so
    every rebuild (page 3, then 2) starts them afresh."""
    window = [rrect(60, 128, 904, 420, 28, alpha(NIGHT, 0.55), alpha(MIST, 0.35), 2)]
    blocker = pkg.cls("ShellGalleryBlocker", [S(rect(60, 128, 904, 420, alpha(NIGHT, 0.18)))],
                      mouse_children=False, comment="level_panel: keeps taps off the tiles while they are armed.")
    coming = pkg.cls("ShellGalleryComing", [S([rrect(0, 0, 200, 64, 20, alpha(STONE, 0.9))] +
                                              icon("key", 80, 12, 40, MIST))], mouse_children=False)
    home = round_button(pkg, "ShellHomeButton", 72, "home", "stone", "homepanel.l1")
    p = [S(window, "window", to=3),
         C("ShellHolder", "levelmc", 87, 150, **_on(2)),
         C(blocker, "level_panel", **_on(2)),
         C(home, "Homebtn", 24, 18, **_on(2)),
         C(coming, "coming", 412, 30, **_on(2))]
    return pkg.cls("ShellGallery", p, frames=3, labels=None, auto_play=False, behaviour="LevelGallery",
                   comment=gallery_clip.__doc__)


def level_page_parts(pkg):
    """The parts of the level page: tips, the two loading bars, retry, the offline note."""
    tip_st = style(24, CREAM, "center", False, True, 640, 72)
    tips = pkg.cls("ShellTips", [C(pkg.text("gamepage.tips_txt.%d" % i, tip_st), "txt", **_on(i))
                                 for i in range(1, 6)],
                   frames=5, auto_play=False, mouse_children=False, comment="tips_txt: one tip a page.")
    # LoaderBar: page p shows p per cent.
    fill = pkg.cls("ShellBarFill", [S(rrect(0, 0, 500, 22, 11, GOLD))], mouse_children=False)
    bar = pkg.cls("ShellLoaderBar", [
        S([rrect(-4, -4, 508, 30, 15, alpha(NIGHT, 0.7), alpha(MIST, 0.5), 2)], "track", to=100),
        C(fill, "fill", to=100, keys=[{"frame": 1, "scaleX": 0.04}, {"frame": 100, "scaleX": 1}])],
        frames=100, auto_play=False, mouse_children=False, comment="LoaderBar: page p is p per cent.")
    # LoaderBar1: 55 pages, rests on 1; played from 2 it fills and stops on 55.
    glow = {"color": LAMP, "blurX": 10, "blurY": 10, "strength": 1}
    bar1 = pkg.cls("ShellLoaderAnimation", [
        S([rrect(-4, -4, 508, 30, 15, alpha(NIGHT, 0.7), alpha(MIST, 0.5), 2)], "track", to=55),
        C(fill, "fill", to=55, glow=glow, keys=[{"frame": 1, "scaleX": 0.04}, {"frame": 2, "ease": "quadInOut"},
                                                {"frame": 55, "scaleX": 1}])],
        frames=55, auto_play=False, mouse_children=False,
        comment="LoaderBar1: rests on page 1; played from 2, code loads the level at 54; stops on 55.")
    retry = button(pkg, "ShellRetryButton", 240, 72, "gamepage.refresbtn", "gold", "refresh", 28)
    note = pkg.text("gamepage.txtinfo2", style(24, CREAM, "center", True, True, 660, 72))
    loading = pkg.text("gamepage.loading", style(22, MIST, "center", True, False, 500))
    return [C(tips, "tips_txt", 192, 440, **_on(11)),
            C(loading, "loading_txt", 262, 330, **_on(11)),
            C(bar, "LoaderBar", 262, 372, **_on(11)),
            C(bar1, "LoaderBar1", 262, 372, **_on(11)),
            C(note, "txtInfo2", 182, 160, **_on(11)),
            C(retry, "refresBtn", 392, 236, **_on(11)),
            C("ShellHomeButton", "homebtn", 24, 18, **_on(11)),
            C("ShellHolder", "MC", **_on(11))]


def build(table):
    pkg = Package("Quorvane", table, family="Shell", place="bundle",
                  comment="The app's own package: the shell's main clip and the clips it drives.")
    holder(pkg, "ShellHolder")
    parts = logo.build(pkg)
    ads = dialogs.adspanel(pkg)
    wait = dialogs.consent_wait(pkg, parts["pros"])
    exit_panel = dialogs.exit_dialog(pkg)
    pause = dialogs.pause_popup(pkg)
    reward = dialogs.reward_panel(pkg)
    update = dialogs.update_prompt(pkg)
    gift, gift_box, gift_notice = dialogs.gift_box(pkg)
    debug = dialogs.debug_controls(pkg)
    gallery = gallery_clip(pkg)
    rate_panel, feed_panel, contact_page = rating.rate_panel(pkg), rating.feed_panel(pkg), rating.contact_page(pkg)
    # The debug text lies over the top left corner of every screen: it must not take the
    # touches meant for the buttons below it.
    debug_text = pkg.cls("ShellDebugText", [T("", style(16, MIST, "left", False, True, 640, 160), "txt")],
                         mouse_enabled=False, mouse_children=False, comment="inftxt: the debug lines.")
    privacy_popup = privacy.privacy_popup(pkg)
    news_panel = news.news_panel(pkg)
    askpanel = news.ask_panel(pkg)

    bg_logo = pkg.image("logo_bg.svg", logo_background())
    bg_start = pkg.image("startup_bg.svg", startup_background())
    bg_screen = pkg.image("screen_bg.svg", screen_background())

    h = "ShellHolder"
    home = "ShellHomeButton"
    p = [
        # backgrounds: the logo's, the night outside for start-up, the manor's wall for screens
        I(bg_logo, "splash_bg", w=1024, h=600, **_on(1)),
        I(bg_start, "startup_bg", w=1024, h=600, frm=2, to=8),
        I(bg_screen, "screen_bg", w=1024, h=600, frm=9, to=20),
        C(parts["logo"], "JRV", **_on(1)),
        C(parts["title_pic"], "title_pic", frm=2, to=12),
        C(parts["loading"], "loading_mc", 512, 468, **_on(8)),
        # title1
        C(h, "titlemc", **_on(9)),
        C(home, "homebtn", 928, 18, **_on(9)),
        C(gift, "bonus", 28, 462, **_on(9)),
        C(gift_box, "mcGiftBox", 124, 470, **_on(9)),
        C(reward, "rewardPanel", **_on(9)),
        C(gift_notice, "mcGiftNotFound", visible=False, **_on(9)),
        # gameselection1: the gallery, the shell's buttons, the story holder
        C(gallery, "TGame1", **_on(10)),
        C(round_button(pkg, "ShellNewsButton", 72, "news", "stone", "title.news",
                       extra=[C(pkg.cls("ShellBadge", [S([rrect(0, 0, 28, 28, 14, "#e0604f", CREAM, 2)] +
                                                          icon("bang", 2, 2, 24, CREAM))], mouse_children=False),
                                "exm", 52, -6)]), "news_btn", 748, 18, **_on(10)),
        C(round_button(pkg, "ShellShareButton", 72, "share", "stone", "title.share"), "share_btn", 840, 18,
          **_on(10)),
        C(round_button(pkg, "ShellSupportButton", 72, "mail", "stone", "title.support"), "support", 932, 18,
          **_on(10)),
        C(h, "Stmc1", **_on(10)),
        # game page
        C(h, "bgmc", **_on(11)),
    ] + level_page_parts(pkg) + [
        C(h, "langmc2", **_on(11)),
        # lang
        C(h, "langmc1", **_on(12)),
        C(button(pkg, "ShellContinueLangButton", 280, 76, "lang.titlecontinue1", "gold", "arrow_right", 30),
          "Titlecontinue1", 540, 470, **_on(12)),
        # hintPPage, settingpanel, moreg
        C(h, "playmc1", **_on(13)),
        C(h, "SMmc1", **_on(18)),
        C(privacy_popup, "privacy", **_on(18)),
        C(h, "Mgmc", **_on(20)),
        # over the title, the gallery and the level page: the help and coin panels' holders
        C(h, "Hmc1", frm=9, to=11), C(h, "earnmc1", frm=9, to=11), C(h, "Vmc1", frm=9, to=11),
        C(h, "Smc1", frm=9, to=11), C(h, "Wmc1", frm=9, to=11),
    ] + dialogs.corner(pkg) + [
        # the level bonus over the level-complete screen and its new-release corner: the popup
        # is modal, so nothing beneath it may take a tap
        C(bonus.level_bonus(pkg), "levelBonus", **_on(11)),
        C(ads, "adspanel", frm=8, to=20),
        C(wait, "consentrtpopup", frm=8, to=20),
        # the rating prompt, the feedback panel and the contact page, under the exit dialog
        C(rate_panel, "RatePanel", visible=False, frm=8, to=20),
        C(feed_panel, "FeedPanel", visible=False, frm=8, to=20),
        C(contact_page, "contactPage", visible=False, frm=8, to=20),
        C(exit_panel, "exit_panel", frm=8, to=20),
        C(update, "updatepop", visible=False, frm=2, to=20),
        C(news_panel, "news_panel", visible=False, frm=9, to=10),
        C(askpanel, "askpanel", frm=3, to=20),
    ] + cloud.overlays(pkg, 2, 20) + signin.placements(pkg) + [
        C(pause, "popupMc", frm=1, to=20),
        T("", style(18, MIST, "left", False, False, 240), "VerTxt", 52, 570, frm=2, to=20),
        C(debug_text, "inftxt", 48, 6, to=20),
        C(debug, "btn", 4, 556, to=20),
        C(debug, "clBtn", 980, 556, to=20),
    ]
    pkg.cls("GameShell", p, frames=FRAMES, labels=LABELS, behaviour="GameShell", auto_play=False,
            comment="The shell's main clip: one screen a frame; code moves between them by label.")
    return pkg
