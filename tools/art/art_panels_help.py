"""Panel packages of help and choice: the shared language texts, the language and settings panels, the
hint, skip, video-solution and walkthrough containers, and the more-games panel and icon."""

from art_lib import (CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, STONE, C, Package, S, T, alpha, circle,
                     lang_tags, languages, rrect, star, style)
from art_widgets import button, card, coin, dimmer, icon, round_button, spinner
from art_settings import settings_panel


def enterexit_panel(table):
    """Language texts shared by the screens that enter and leave the game; nothing creates
    these by name: they are there for panels to place."""
    pkg = Package("ENTEREXIT_panel", table, comment=enterexit_panel.__doc__)
    pkg.text("lang.lang_btn", style(28, CREAM, "center", True, False, 300), name="EnterExit_languageName")
    pkg.text("exit.message.outside", style(28, INK, "center", True, True, 500, 84), name="EnterExit_quitGame")
    pkg.text("exit.message.inside", style(28, INK, "center", True, True, 500, 84), name="EnterExit_leaveLevel")
    return pkg


def _language_button(pkg, n, label, tag, name, w, h):
    # A long name (Bahasa Melayu) takes a smaller size so that it stays inside its button.
    size = 20 if len(name) <= 11 else 17
    st = style(size, CREAM, "center", True, False, w - 12)
    st_on = dict(st, color=INK)
    top = (h - round(size * 1.35)) // 2
    return pkg.cls("LanguageButton%d" % n, [
        S([rrect(0, 5, w, h, 20, "#26314f"), rrect(0, 0, w, h, 20, STONE, alpha(CREAM, 0.5), 2)], "face", frm=1, to=1),
        S([rrect(0, 5, w, h, 20, "#b57d1e"), rrect(0, 0, w, h, 20, GOLD, CREAM, 3)], "face", frm=2, to=2),
        T(name, st, "txt", 6, top, lang=tag, frm=1, to=1),
        T(name, st_on, "txt", 6, top, lang=tag, frm=2, to=2)],
        frames=2, auto_play=False, mouse_children=False,
        comment="l%d (%s): page 1 normal, page 2 chosen; its name in its own script." % (n, label))


def language_panel(table):
    pkg = Package("languge_panel", table,
                  comment="The language panel (21 languages, each named in itself) and the settings panel.")
    names = languages(table)
    tags = lang_tags(table)
    own = table["texts"]["lang.lang_btn"]
    w, h, gap, cols = 156, 64, 10, 6
    x0 = (1024 - (cols * w + (cols - 1) * gap)) // 2
    # Centred, so that the heading sits the same in languages written either way.
    p = [C(pkg.text("lang.title", style(34, CREAM, "center", True, False, 800)), "title", 112, 30)]
    for i, label in enumerate(names):
        n = i + 1
        btn = _language_button(pkg, n, label, tags[label], own[label], w, h)
        row, col = i // cols, i % cols
        x = x0 + col * (w + gap)
        if row == 3:  # the last row of three sits in the middle
            x += (cols - 3) * (w + gap) // 2
        p.append(C(btn, "l%d" % n, x, 110 + row * (h + 16)))
    p += [S([rrect(180, 470, 320, 76, 38, alpha(NIGHT, 0.8), alpha(GOLD, 0.8), 3)] +
            icon("globe", 198, 488, 40, GOLD), "chosen"),
          C(pkg.text("lang.lang_btn", style(28, CREAM, "center", True, False, 250)), "lang_btn", 238, 488)]
    pkg.cls("langugepanel_mc1", p, comment="l1 to l21 and lang_btn; the shell's continue button sits beside it.")
    settings_panel(pkg)
    return pkg


def _help_card(pkg, prefix, w, h, title_key, icon_kind, body=None):
    x, y = (1024 - w) // 2, (600 - h) // 2
    parts = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
             S([circle(x + 62, y + 58, 34, alpha(GOLD, 0.25))] + icon(icon_kind, x + 38, y + 34, 48, "#8a6d3b")),
             C(pkg.text(title_key, style(32, INK, "left", True, False, w - 160)), "title", x + 110, y + 38)]
    return parts + (body or []), x, y


def hint_panel(table):
    pkg = Package("HINT_panel", table, comment="The hint confirmation panel of levels 2 to 30.")
    # Wide enough that the longest labels (French, Russian, Arabic) stay off the icons.
    w, h = 700, 450
    parts, x, y = _help_card(pkg, "Hint", w, h, "hintpanel.title", "bulb")
    msg_st = style(23, INK, "center", False, True, w - 80, 92)
    chk = pkg.cls("HintCheckBox", [
        S([rrect(0, 0, 44, 44, 10, "#ffffff", "#8a6d3b", 3)], "box", to=2),
        S(icon("check", 4, 2, 38, "#22706a"), "tick", frm=2, to=2),
        C(pkg.text("hintpanel.chk_box", style(21, INK, "left", True, False, 220), pkg.lt_nt()), "txt", 54, 8, to=2)],
        frames=2, auto_play=False, mouse_children=False, comment="chk_box: page 1 unticked, page 2 ticked.")
    bw = 300
    confirm1 = button(pkg, "HintShowButton", bw, 72, "hintpanel.btnconfirm.1", "gold", "bulb", 22)
    confirm2 = button(pkg, "HintGetCoinsButton", bw, 72, "hintpanel.btnconfirm.2", "gold", "plus", 22)
    pros = spinner(pkg, "HintSpinner", 24, 18, hidden_at_rest=True,
                   comment="pros: rests unseen on frame 1; played from 2 it turns while a video loads.")
    inner = [C(pkg.text("hintpanel.mchintpuzzle.1", msg_st), "txt", x + 40, y + 100, frm=1, to=1),
             C(pkg.text("hintpanel.mchintpuzzle.2", msg_st), "txt", x + 40, y + 100, frm=2, to=2),
             S([rrect(x + w / 2 - 100, y + 196, 200, 54, 27, alpha(NIGHT, 0.85), alpha(GOLD, 0.8), 3)] +
               coin(x + w / 2 - 94, y + 202, 42), "coins", to=2),
             T("0", style(28, CREAM, "left", True, False, 120), "txtCoins", x + w / 2 - 44, y + 206, to=2),
             C(confirm1, "btnConfirm", x + 40, y + 270, frm=1, to=1),
             C(confirm2, "btnConfirm", x + 40, y + 270, frm=2, to=2),
             C(button(pkg, "HintVideoButton", bw, 72, "hintpanel.btnconfirm_ads", "teal", "video", 22),
               "btnConfirm_ADS", x + w - 40 - bw, y + 270, to=2),
             C(pros, "pros", x + w - 40, y + 306, to=2),
             C(button(pkg, "HintMoreCoinsButton", 240, 64, "hintpanel.btnconfirm1", "stone", "plus", 22),
               "btnConfirm1", x + 40, y + 362, to=2),
             C(chk, "chk_box", x + w - 40 - bw, y + 372, to=2),
             C(round_button(pkg, "HintCloseButton", 64, "close", "coral"), "btnClose", x + w - 48, y - 18, to=2)]
    panel = pkg.cls("HintPuzzlePanel", parts[:1] + [dict(q, to=2) for q in parts[1:]] + inner, frames=2,
                    auto_play=False, comment="mcHintPuzzle: page 1 confirm, page 2 short of coins.")
    pkg.cls("mcHintPuzzleContainer_mc", [C(panel, "mcHintPuzzle", frm=2, to=2)], frames=2, auto_play=False,
            comment="Page 1 idle (empty), page 2 holds the panel.")
    return pkg


def skip_panel(table):
    pkg = Package("SKIP_panel", table, comment="The puzzle-skip container: skips are free, it stays hidden.")
    parts, x, y = _help_card(pkg, "Skip", 560, 300, "puzzleskip.message", "arrow_right")
    parts += [C(button(pkg, "SkipYesButton", 200, 68, "puzzleskip.btn1", "gold", None, 26), "btn1", x + 60, y + 190),
              C(button(pkg, "SkipNoButton", 200, 68, "puzzleskip.btn2", "stone", None, 26), "btn2", x + 300, y + 190)]
    pkg.cls("mcSkipPuzzleContainer_mc", [dict(q, to=2) for q in parts], frames=2, auto_play=False,
            comment="Two pages; code sends page 2 back to page 1.")
    return pkg


def _card_container(table, package, cls, title_key, icon_kind, pages, comment, cls_comment):
    """A help container that stays hidden: the same card on every page."""
    pkg = Package(package, table, comment=comment)
    parts, _, _ = _help_card(pkg, package, 520, 200, title_key, icon_kind)
    pkg.cls(cls, [dict(q, to=pages) for q in parts], frames=pages, auto_play=False, comment=cls_comment)
    return pkg


def video_panel(table):
    return _card_container(table, "VIDEOHINT_panel", "mcVideoPuzzleContainer_mc", "ring.btnvideo", "video", 2,
                           "The video-solution container: it stays hidden.", "Two pages, the same card.")


def walk_panel(table):
    return _card_container(table, "WALK_panel", "mcWalkthrough_mc", "hud.walkthroughmc", "book", 3,
                           "The walkthrough container: it stays hidden.",
                           "Three pages, the same card; a language change sends it to page 3.")


def _game_icon(pkg, name, fill, light, d=120):
    return pkg.cls(name, [S([rrect(0, 6, d, d, 26, alpha(NIGHT, 0.6)), rrect(0, 0, d, d, 26, fill, CREAM, 3),
                             circle(d / 2, d * 0.45, d * 0.26, light), circle(d * 0.6, d * 0.37, d * 0.09, fill),
                             star(d * 0.3, d * 0.82, 8, 3, 5, light), star(d * 0.5, d * 0.82, 8, 3, 5, light),
                             star(d * 0.7, d * 0.82, 8, 3, 5, light)])], mouse_children=False)


def moregame_panel(table):
    pkg = Package("MOREGAME_panel", table, comment="The more-games panel of the pass-through screen.")
    w, h = 760, 420
    x, y = (1024 - w) // 2, 90
    p = [S(card(w, h, "dusk"), "card", x, y),
         C(pkg.text("title.moregames", style(36, CREAM, "center", True, False, w - 80)), "title", x + 40, y + 30)]
    for i, (fill, light) in enumerate([("#2f5d62", "#bfe8d8"), ("#5a2f4a", "#ffc0e0"), ("#2f3f6a", "#ffe08f")]):
        p.append(C(_game_icon(pkg, "MoreGame%d" % (i + 1), fill, light, 160), "game%d" % (i + 1),
                   x + 70 + i * 220, y + 130))
    pkg.cls("morepanel_mc", p, comment="Other games of ours.")
    return pkg


def moregame_icon_panel(table):
    pkg = Package("MOREGAME_ICON_panel", table, comment="The more-games icon, for any screen that shows it.")
    game = _game_icon(pkg, "MoreGameIconArt", "#2f3f6a", "#ffe08f", 96)
    pkg.cls("moregame_icon_mc", [C(game, "art"),
                                 C(pkg.text("title.moregames", style(20, CREAM, "center", True, False, 150),
                                            pkg.lt_nt()), "txt", -27, 106)],
            mouse_children=False, behaviour="MoreGamesIcon",
            comment="Opens another game of ours in the store when tapped.")
    return pkg


def build_all(table):
    return [enterexit_panel(table), language_panel(table), skip_panel(table), walk_panel(table),
            video_panel(table), hint_panel(table), moregame_panel(table), moregame_icon_panel(table)]
