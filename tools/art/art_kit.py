"""The kit package CommonUi1: its root clip (which hands the bridge to the shell) and the
in-level interface every level places: the start-screen buttons, the continue-or-new popup,
the language chooser, the heads-up display, the settings panel, the pause overlay, the
level-complete panel, the inventory bar, the start prompt and the hint artwork (the glow
marker, the hand and the text-hint frame, art_level1_hints.py). Classes with code name their
behaviour (docs/level-kit.md)."""

from art_lib import (CORAL, CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, SHADE, STONE, C, Package, S, T, alpha, circle,
                     lang_tags, languages, polygon, rect, rrect, star, style)
import art_level1_hints
from art_widgets import button, card, coin, dimmer, face, icon, paged_button, round_button, spinner


def _behave(pkg, name, behaviour):
    """Gives a class made by a widget helper its behaviour."""
    pkg.classes[name]["behaviour"] = behaviour
    return name


def _faced_button(pkg, name, w, h, key, tone, icon_kind=None, size=28, behaviour=None):
    """A button whose face is its own child p1 (levels restyle or hide the face)."""
    _, _, ink = {"gold": (0, 0, INK), "teal": (0, 0, CREAM), "stone": (0, 0, CREAM), "coral": (0, 0, CREAM)}[tone]
    p1 = pkg.cls(name + "_face", [S(face(w, h, tone))], mouse_children=False)
    parts = [C(p1, "p1")]
    tx, tw = 12, w - 24
    if icon_kind:
        parts.append(S(icon(icon_kind, 18, (h - 40) / 2, 40, ink), "icon"))
        tx, tw = 62, w - 74
    parts.append(C(pkg.text(key, style(size, ink, "center", True, False, tw), pkg.lt_nt()), "txt", tx,
                   (h - size * 1.25) / 2))
    return pkg.cls(name, parts, behaviour=behaviour, mouse_children=False)


def start_buttons(pkg):
    # playbtn has no behaviour of its own: the level wires its tap.
    _faced_button(pkg, "playbtn", 260, 84, "startscreen.playbtn", "gold", "play", 34)
    _faced_button(pkg, "BtnLoad", 260, 84, "startscreen.btnload", "teal", "arrow_right", 30, behaviour="BtnLoad")
    _faced_button(pkg, "btnNext", 220, 72, "tutorial.btnclose.next", "gold", "arrow_right", 28, behaviour="btnNext")
    _faced_button(pkg, "moreBtn", 240, 72, "title.moregames", "stone", "star", 24, behaviour="moreBtn")
    _behave(pkg, button(pkg, "btnFeedBack", 260, 72, "feedpanel.email_btn", "teal", "mail", 24), "btnFeedBack")
    pkg.cls("BtnZel", [S([rrect(0, 4, 96, 64, 20, "#26314f"), rrect(0, 0, 96, 64, 20, DUSK, GOLD, 3)] +
                         icon("key", 12, 10, 44, GOLD) + [star(74, 32, 12, 5, 5, LAMP)])],
            behaviour="BtnZel", mouse_children=False,
            comment="The maker's brand button; it centres itself on its holder.")
    _behave(pkg, round_button(pkg, "BtnHome", 72, "home", "stone"), "BtnHome")
    # The small home and rate buttons a level's art may place.
    _behave(pkg, round_button(pkg, "KitHomeButton", 64, "home", "stone", "levelcomplete.home_btn"), "KitHomeButton")
    _behave(pkg, round_button(pkg, "KitRateButton", 64, "star", "gold", "levelsettings.rate_btn"), "KitRateButton")


def share_popup(pkg):
    w, h = 600, 300
    x, y = (1024 - w) // 2, (600 - h) // 2
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         C(pkg.text("continuepop.lang1", style(28, INK, "center", True, True, w - 80, 90)), "lang1", x + 40, y + 44),
         C(button(pkg, "KitContinueButton", 240, 76, "continuepop.btncontinue", "teal", "arrow_right", 28),
           "btnContinue", x + 40, y + 180),
         C(button(pkg, "KitNewGameButton", 240, 76, "continuepop.btnplay", "gold", "refresh", 28),
           "btnPlay", x + w - 280, y + 180)]
    pkg.cls("Sharepop", p, behaviour="Sharepop", comment="Continue-or-new popup of a level with a saved game.")


def language_chooser(pkg):
    names = languages(pkg.table)
    tags = lang_tags(pkg.table)
    own = pkg.table["texts"]["lang.lang_btn"]
    w, h, gap, cols = 156, 64, 10, 6
    x0 = (1024 - (cols * w + (cols - 1) * gap)) // 2
    inner = []
    for i, label in enumerate(names):
        st = style(20, CREAM, "center", True, False, w - 12)
        btn = pkg.cls("KitLanguageButton%d" % (i + 1), [
            S([rrect(0, 5, w, h, 20, "#26314f"), rrect(0, 0, w, h, 20, STONE, alpha(CREAM, 0.5), 2)], "face",
              frm=1, to=1),
            S([rrect(0, 5, w, h, 20, "#b57d1e"), rrect(0, 0, w, h, 20, GOLD, CREAM, 3)], "face", frm=2, to=2),
            T(own[label], st, "txt", 6, 18, lang=tags[label], frm=1, to=1),
            T(own[label], dict(st, color=INK), "txt", 6, 18, lang=tags[label], frm=2, to=2)],
            frames=2, auto_play=False, mouse_children=False, comment="page 1 normal, page 2 chosen")
        row, col = i // cols, i % cols
        x = x0 + col * (w + gap) + ((cols - 3) * (w + gap) // 2 if row == 3 else 0)
        inner.append(C(btn, "l%d" % (i + 1), x, 110 + row * (h + 16)))
    inner += [S([rrect(180, 470, 320, 76, 38, alpha(NIGHT, 0.8), alpha(GOLD, 0.8), 3)] +
                icon("check", 198, 488, 40, GOLD), "chosen"),
              C(pkg.text("lang.lang_btn", style(28, CREAM, "center", True, False, 250)), "lang_btn", 238, 488)]
    lang = pkg.cls("KitLanguageList", inner, comment="mcLang: the 21 buttons and the chosen language's name.")
    pkg.cls("mcLanguagePanel", [
        S([rect(0, 0, 1024, 600, alpha(NIGHT, 0.96))], "back"),
        S(icon("globe", 330, 30, 44, LAMP), "icon"),
        C(pkg.text("levellang.title", style(34, CREAM, "left", True, False, 500)), "title", 386, 30),
        C(lang, "mcLang"),
        C(button(pkg, "KitLanguageDone", 260, 76, "levellang.titlecontinue", "gold", "check", 30), "Titlecontinue",
          560, 470)], behaviour="mcLanguagePanel", comment="The in-level language chooser.")


def hud(pkg, walkthrough):
    pill = lambda x, w: rrect(x, 0, w, 60, 30, alpha(NIGHT, 0.82), alpha(GOLD, 0.7), 3)  # noqa: E731
    bar_fill = pkg.cls("KitProgressFill", [S(rrect(0, 0, 150, 14, 7, GOLD))], mouse_children=False)
    lbar = pkg.cls("KitProgressBar", [S(rrect(-3, -3, 156, 20, 10, alpha(NIGHT, 0.8), alpha(MIST, 0.5), 2), "track",
                                        to=100),
                                      C(bar_fill, "fill", to=100, keys=[{"frame": 1, "scaleX": 0.04},
                                                                        {"frame": 100, "scaleX": 1}])],
                   frames=100, auto_play=False, mouse_children=False, comment="lbar: page p is p per cent.")
    progress = pkg.cls("KitProgressMeter", [
        S([pill(0, 210)], "back", to=2),
        C(pkg.text("hud.progressmc", style(18, MIST, "left", True, False, 110), pkg.lt_nt()), "label", 16, 6, to=2),
        T("0%", style(22, CREAM, "right", True, False, 70), "Txt", 124, 4, to=2),
        C(lbar, "lbar", 18, 36, frm=1, to=1)],
        frames=2, auto_play=False, behaviour="KitProgressMeter",
        comment="ProgressMc: page 1 text and bar, page 2 text only.")
    hint_face = pkg.cls("KitHintFace", [S([circle(0, 0, 10, alpha(LAMP, 0.9))])], mouse_children=False)
    bghint = pkg.cls("KitHintButton", [
        S([circle(34, 38, 34, "#b57d1e"), circle(34, 34, 34, GOLD, CREAM, 3)] + icon("bulb", 12, 12, 44, INK), "face"),
        C(hint_face, "Mc", 58, 10)], behaviour="KitHintButton", mouse_children=False,
        comment="BGhint: the hint button's face.")
    coin_t = pkg.cls("KitCoinCounter", [
        S([pill(0, 190)] + coin(8, 8, 44), "back"),
        T("0", style(28, CREAM, "left", True, False, 90), "txtCoins", 60, 10),
        C(round_button(pkg, "KitEarnButton", 60, "plus", "gold"), "earn_btn", 136, 0)],
        behaviour="KitCoinCounter", comment="coinT: the balance and the earn button.")
    float_txt = pkg.cls("KitCoinFloatText", [T("", style(30, GOLD, "center", True, False, 120), "txt", -60, -20)],
                        mouse_children=False)
    numtext = pkg.cls("KitCoinFloat", [C(float_txt, "numtext1", keys=[
        {"frame": 1, "alpha": 1}, {"frame": 6, "alpha": 1, "ease": "quadIn"},
        {"frame": 12, "y": -46, "alpha": 0}])], frames=12, auto_play=False, mouse_enabled=False, mouse_children=False,
        behaviour="KitCoinFloat",
        comment="numtext: rests on frame 1; played from 1 the price floats up and fades, stopping on 12.")
    load_panel = pkg.cls("KitLoadPanel", [S([rect(0, 0, 1024, 600, NIGHT)] +
                                            [circle(512, 300, 60, alpha(LAMP, 0.15))]),
                                          C(spinner(pkg, "KitLoadSpinner", 24, 28, rest_first=False), "pros",
                                            512, 300)],
                         comment="load_panel: covers the level where no shell runs it.")
    info = pkg.cls("KitNewGameInfo", [S([rrect(0, 0, 300, 64, 20, alpha(DUSK, 0.95), GOLD, 2)] +
                                        icon("key", 18, 12, 40, GOLD) + [star(270, 32, 12, 5, 5, LAMP)])],
                   mouse_children=False, comment="mcNewGameInfotxt: a note shown where no shell runs the level.")
    p = [S([pill(0, 200)], "level_back", 12, 10),
         C(pkg.text("hud.level", style(20, MIST, "left", True, False, 100), pkg.lt_nt()), "level_label", 30, 26),
         T("1", style(30, CREAM, "left", True, False, 70), "Lnum", 132, 20),
         S([pill(0, 130)] + icon("refresh", 12, 12, 36, MIST), "time_back", 224, 10),
         T("0:0", style(28, CREAM, "left", True, False, 80), "timeText", 274, 20),
         C(progress, "ProgressMc", 366, 10),
         C(coin_t, "coinT", 586, 10),
         C(walkthrough, "walkthroughmc", 792, 8),
         C(bghint, "BGhint", 952, 4),
         C(numtext, "numtext", 680, 96),
         T("", style(26, CREAM, "center", True, False, 600), "txtObject", 212, 508),
         S(icon("gear", 0, 0, 30, alpha(MIST, 0.35)), "UIsetting", 16, 556),
         C(info, "mcNewGameInfotxt", 362, 90),
         C(load_panel, "load_panel")]
    pkg.cls("fGamePlayUI", p, behaviour="fGamePlayUI", comment="The heads-up display of a level.")


def settings_panel(pkg, walkthrough):
    w, h = 720, 520
    x, y = (1024 - w) // 2, 40
    toggle = pkg.cls("KitMuteButton", [
        S([rrect(0, 5, 160, 64, 32, "#22706a"), rrect(0, 0, 160, 64, 32, "#36a597", CREAM, 3), circle(128, 32, 24, CREAM)],
          "face", frm=1, to=1),
        S([rrect(0, 5, 160, 64, 32, "#26314f"), rrect(0, 0, 160, 64, 32, STONE, CREAM, 3), circle(32, 32, 24, MIST)],
          "face", frm=2, to=2),
        C(pkg.text("levelsettings.btnmute.r1", style(22, CREAM, "center", True, False, 90), pkg.lt_nt()), "r1",
          12, 17, keys=[{"frame": 1, "x": 12, "y": 17, "alpha": 1}, {"frame": 2, "alpha": 0}]),
        C(pkg.text("levelsettings.btnmute.r2", style(22, CREAM, "center", True, False, 90), pkg.lt_nt()), "r2",
          60, 17, keys=[{"frame": 1, "x": 60, "y": 17, "alpha": 0}, {"frame": 2, "alpha": 1}])],
        frames=2, auto_play=False, mouse_children=False,
        comment="btnMute: page 1 sound on (r1 shows), page 2 sound off (r2 shows).")
    bw, bh = 300, 64
    grid = [("lang_btn", paged_button(pkg, "KitSettingsLanguage", bw, bh, "levelsettings.lang_btn", "stone", 24,
                                      icon_kind="globe")),
            ("pause_btn", paged_button(pkg, "KitSettingsPause", bw, bh, "levelsettings.pause_btn", "stone", 24,
                                       icon_kind="pause")),
            ("walkthroughmc", walkthrough),
            ("home_btn", paged_button(pkg, "KitSettingsHome", bw, bh, "levelsettings.home_btn", "stone", 24,
                                      icon_kind="home")),
            ("rate_btn", paged_button(pkg, "KitSettingsRate", bw, bh, "levelsettings.rate_btn", "stone", 24,
                                      icon_kind="star")),
            ("reset_btn", button(pkg, "KitSettingsReset", bw, bh, "levelsettings.reset_btn", "coral", "refresh", 24)),
            ("support", button(pkg, "KitSettingsSupport", bw, bh, "levelsettings.support", "stone", "mail", 24)),
            ("share_btn", button(pkg, "KitSettingsShare", bw, bh, "levelsettings.share_btn", "stone", "share", 24))]
    p = [S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
         S(icon("gear", x + 40, y + 26, 44, LAMP), "icon"),
         C(pkg.text("levelsettings.setting", style(34, CREAM, "left", True, False, 400)), "setting", x + 96, y + 28),
         C(pkg.text("levelsettings.sound", style(26, CREAM, "right", True, False, 250)), "sound", x + 80, y + 112),
         C(toggle, "btnMute", x + 350, y + 100)]
    for i, (name, cls) in enumerate(grid):
        col, row = i % 2, i // 2
        p.append(C(cls, name, x + 44 + col * (bw + 32), y + 180 + row * (bh + 14)))
    p.append(C(round_button(pkg, "KitCloseButton", 64, "close", "coral"), "close_sound", x + w - 48, y - 18))
    pkg.cls("Settings_panel", p, behaviour="Settings_panel", comment="The in-level settings panel.")


def pause_overlay(pkg):
    w, h = 520, 280
    x, y = (1024 - w) // 2, (600 - h) // 2
    overlay = pkg.cls("KitPauseOverlay", [
        S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
        S([circle(x + w / 2, y + 68, 38, alpha(LAMP, 0.18))] + icon("pause", x + w / 2 - 26, y + 42, 52, LAMP), "icon"),
        C(pkg.text("levelpause.title", style(40, CREAM, "center", True, False, w - 60), pkg.lt_nt()), "title",
          x + 30, y + 120),
        C(pkg.text("levelpause.message", style(24, MIST, "center", False, True, w - 60), pkg.lt_nt()), "message",
          x + 30, y + 190)], mouse_children=False, comment="MC: a press anywhere on it resumes.")
    pkg.cls("PauseUI", [C(overlay, "MC", frm=2, to=2)], frames=2, auto_play=False, behaviour="PauseUI",
            comment="Page 1 idle and empty (it takes no touches), page 2 the overlay.")


def complete_panel(pkg):
    w, h = 820, 540
    x, y = (1024 - w) // 2, 30
    promo = pkg.cls("KitPromoTile", [
        S([rrect(0, 0, 200, 120, 20, alpha(NIGHT, 0.8), GOLD, 2)], "back", to=12),
        C(pkg.text("levelcomplete.promo1", style(18, MIST, "center", True, False, 190), pkg.lt_nt()), "label",
          5, 8, to=12)] +
        [S([rrect(64, 32, 72, 72, 18, fill, CREAM, 3), circle(100, 64, 20, light), circle(108, 58, 7, fill)],
           "game", frm=i + 1, to=i + 1)
         for i, (fill, light) in enumerate([("#2f5d62", "#bfe8d8"), ("#5a2f4a", "#ffc0e0"), ("#2f3f6a", "#ffe08f"),
                                            ("#5a4a2f", "#ffe9a8"), ("#3b2f5a", "#d8c8ff"), ("#2f5a3b", "#c8ffd8"),
                                            ("#5a2f2f", "#ffc8b0"), ("#2f4a5a", "#b0e8ff"), ("#4a5a2f", "#e8ffb0"),
                                            ("#5a2f4a", "#ffb0e8"), ("#2f2f5a", "#b0b8ff"), ("#5a502f", "#fff0b0")])] +
        [C(pkg.cls("KitPromoTap", [S(rect(0, 0, 200, 120, alpha(NIGHT, 0.01)))], mouse_children=False), "btn", to=12)],
        frames=12, auto_play=False, comment="promo1: a page per promoted game; btn is its tap area.")
    coin_t = pkg.cls("KitCoinTotal", [S([rrect(0, 0, 190, 60, 30, alpha(NIGHT, 0.82), alpha(GOLD, 0.7), 3)] +
                                        coin(8, 8, 44)),
                                      T("0", style(28, CREAM, "left", True, False, 120), "txtCoins", 60, 10)],
                     behaviour="KitCoinTotal", comment="coinT: the balance after the level bonus.")
    badge = lambda name, kind: pkg.cls(name, [S([rrect(0, 0, 64, 64, 16, "#111826", MIST, 2)] +  # noqa: E731
                                                icon(kind, 12, 12, 40, CREAM))], mouse_children=False)
    stars = pkg.cls("KitPraiseStars", [S([star(0, 0, 30, 12, 5, GOLD), star(240, -8, 36, 14, 5, GOLD),
                                          star(480, 0, 30, 12, 5, GOLD)])], mouse_children=False)
    next_ribbon = pkg.cls("KitNextMarker", [S([rrect(0, 0, 48, 48, 24, alpha(GOLD, 0.25))] +
                                              icon("arrow_right", 8, 8, 32, GOLD))], mouse_children=False,
                          comment="mccs: present on levels that offer a next level.")
    t = lambda key, size, color, align="center", bold=True, width=300, height=None: pkg.text(  # noqa: E731
        key, style(size, color, align, bold, True, width, height))
    pg = {"frm": 2, "to": 2}
    p = [T("", style(26, CREAM, "center", True, False, 200), "score2", 412, 260, frm=1, to=1),
         C(button(pkg, "KitPlayAgainSmall", 220, 68, "levelcomplete.playagnbtn1", "stone", "refresh", 24),
           "playagnbtn", 402, 300, frm=1, to=1),
         S(dimmer(), "dim", **pg), S(card(w, h, "dusk"), "card", x, y, **pg),
         C(stars, "stars", x + w / 2 - 240, y + 44, **pg),
         C(t("levelcomplete.achivetxt1", 17, GOLD, width=236), "achivetxt1", x + w / 2 - 358, y + 80, **pg),
         C(t("levelcomplete.achivetxt2", 17, GOLD, width=236), "achivetxt2", x + w / 2 - 118, y + 80, **pg),
         C(t("levelcomplete.achivetxt3", 17, GOLD, width=236), "achivetxt3", x + w / 2 + 122, y + 80, **pg),
         C(t("levelcomplete.title", 38, CREAM, width=w - 80), "title", x + 40, y + 114, **pg),
         C(t("levelcomplete.lnum", 22, MIST, "right", width=140), "lnum_label", x + 60, y + 176, **pg),
         T("1", style(30, CREAM, "left", True, False, 80), "Lnum", x + 210, y + 170, **pg),
         C(t("levelcomplete.score1", 22, MIST, "right", width=140), "score_label", x + 300, y + 176, **pg),
         T("0", style(30, CREAM, "left", True, False, 120), "score1", x + 450, y + 170, **pg),
         C(coin_t, "coinT", x + w - 230, y + 166, **pg),
         C(t("levelcomplete.commentmc", 22, CREAM, bold=False, width=w - 120, height=64), "commentMc",
           x + 60, y + 232, **pg),
         C(button(pkg, "KitNextLevel", 330, 76, "levelcomplete.next_btn", "gold", "arrow_right", 22), "next_btn",
           x + 40, y + 300, **pg),
         C(next_ribbon, "mccs", x + 380, y + 314, **pg),
         C(button(pkg, "KitPlayAgain", 330, 76, "levelcomplete.playagnbtn1", "teal", "refresh", 22), "playagnbtn1",
           x + 40, y + 392, **pg),
         C(button(pkg, "KitPlayAgainNow", 330, 76, "levelcomplete.playagnbtn3", "teal", "refresh", 22),
           "playagnbtn3", x + 40, y + 392, **pg),
         C(promo, "promo1", x + 440, y + 296, **pg),
         C(badge("KitStoreBadgeA", "play"), "gapp", x + 652, y + 296, **pg),
         C(badge("KitStoreBadgeB", "star"), "iapp", x + 728, y + 296, **pg),
         C("KitHomeButton", "Home_btn", x + 450, y + 424, **pg),
         C(round_button(pkg, "KitCongShare", 64, "share", "stone", "levelcomplete.share_btn"), "share_btn",
           x + 575, y + 424, **pg),
         C(round_button(pkg, "KitCongSupport", 64, "mail", "stone", "levelcomplete.support"), "support",
           x + 700, y + 424, **pg)]
    pkg.cls("fgameCong", p, frames=2, auto_play=False, behaviour="fgameCong",
            comment="The level-complete panel: page 1 stops, page 2 is the panel. playagnbtn3 (the shell's) "
                    "lies over playagnbtn1 (the level's): one button shows.")


def inventory_bar(pkg):
    """HScrollbar_1, the inventory bar down the right edge: the back arrow mcUpLeft, the
    window the level's slots scroll through (three slots of 93 units a step) beside the
    track mcTrack with its thumb mcDrag, the forward arrow mcDownRight and, at the foot, the
    settings button. The bar keeps right of x 912, clear of the rooms' hotspots."""
    x, w = 920, 96
    win_y, win_h = 160, 280
    arrow = lambda name, up: pkg.cls(name, [S(  # noqa: E731
        [rrect(0, 5, w - 16, 64, 20, "#26314f"), rrect(0, 0, w - 16, 64, 20, STONE, alpha(CREAM, 0.85), 3)] +
        [polygon([(20, 42), (40, 20), (60, 42)] if up else [(20, 22), (40, 44), (60, 22)], CREAM)])],
        mouse_children=False)
    thumb = pkg.cls("KitScrollThumb", [S([rrect(0, 0, 12, 56, 6, GOLD, CREAM, 2)])], mouse_children=False,
                    comment="mcDrag: the scroll thumb; the level moves it along the track.")
    track = pkg.cls("KitScrollTrack", [S([rrect(0, 0, 12, win_h, 6, alpha(NIGHT, 0.9), alpha(MIST, 0.5), 2)],
                                         "rail"),
                                       C(thumb, "mcDrag")], comment="mcTrack: the rail and its thumb.")
    p = [S([rrect(x - 8, 80, w + 16, 516, 26, alpha(NIGHT, 0.78), alpha(GOLD, 0.55), 3),
            rrect(x + 2, win_y - 6, w - 14, win_h + 12, 16, alpha(SHADE, 0.55), alpha(MIST, 0.35), 2)], "back"),
         C(round_button(pkg, "KitInventorySettings", 68, "gear", "stone"), "settings_btn", x + 14, 522),
         C(arrow("KitInventoryBack", True), "mcUpLeft", x + 8, win_y - 72),
         C(track, "mcTrack", x + w - 6, win_y),
         C(arrow("KitInventoryForward", False), "mcDownRight", x + 8, win_y + win_h + 8)]
    pkg.cls("HScrollbar_1", p, comment="The inventory bar: arrows, scroll track and the settings button. The "
                                       "level's slots show in the window x 922 to 1004, y 154 to 446.")


def start_prompt(pkg):
    """start_txt, the prompt over the room at the start and at the end of a level: a card
    whose upper part is left free for the level's own text (tzt3 at the start, tzt4 at the
    end) and the button goto_game."""
    w, h = 600, 300
    x, y = (1024 - w) // 2, 150
    p = [S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
         S([star(x + 40, y + 40, 14, 6, 4, LAMP), star(x + w - 40, y + 40, 14, 6, 4, LAMP)], "sparks"),
         C(button(pkg, "KitPromptGo", 280, 84, "levelprompt.goto_game", "gold", "arrow_right", 30), "goto_game",
           x + (w - 280) // 2, y + h - 120)]
    pkg.cls("start_txt", p, comment="The start and end prompt; the level's text goes in x 252 to 772, y 176 to 310.")


def build(table):
    pkg = Package("CommonUi1", table, comment="The in-level interface kit; its root hands the bridge to the shell.")
    pkg.cls("CommonUi1_root", [], behaviour="CommonUi1Root",
            comment="The kit's root clip: its behaviour creates the bridge on its first frame.")
    walkthrough = paged_button(pkg, "KitWalkthroughButton", 300, 64, "levelsettings.walkthroughmc", "stone", 22,
                               icon_kind="book", behaviour="KitWalkthroughMobile",
                               comment="The settings' walkthrough button: a page per language; shown in a "
                                       "level the shell runs.")
    hud_walk = paged_button(pkg, "KitHudWalkthrough", 150, 64, "hud.walkthroughmc", "stone", 18,
                            behaviour="KitWalkthrough",
                            comment="The heads-up display's walkthrough button: a page per language.")
    start_buttons(pkg)
    share_popup(pkg)
    language_chooser(pkg)
    hud(pkg, hud_walk)
    settings_panel(pkg, walkthrough)
    pause_overlay(pkg)
    complete_panel(pkg)
    inventory_bar(pkg)
    start_prompt(pkg)
    art_level1_hints.kit_artwork(pkg)
    return pkg
