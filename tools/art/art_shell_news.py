"""The shell's news panel `news_panel`, the leave-game dialog `askpanel`, and the promotion
package "newGamepromotionsize1new" with its icon `newgame1` (served by the asset server, not
shipped). The news panel's pages 1 and 2 are two layouts of the same parts; page 3 is empty
(code returns from it to page 1, so that every opening builds the parts afresh)."""

from art_lib import (CORAL, CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, TEAL, C, Package, S, alpha, circle,
                     ellipse, polygon, rect, rrect, star, style)
from art_widgets import button, card, dimmer, icon, round_button

# Tile colours of the maker's other games (face, light): one per item of the two bars.
TILES = [("#2f5d62", "#bfe8d8"), ("#5a2f4a", "#ffc0e0"), ("#2f3f6a", "#ffe08f"), ("#5a4a2f", "#ffe9a8"),
         ("#3b2f5a", "#d8c8ff"), ("#2f5a3b", "#c8ffd8"), ("#5a2f2f", "#ffc8b0"), ("#2f4a5a", "#b0e8ff"),
         ("#4a5a2f", "#e8ffb0"), ("#5a2f4a", "#ffb0e8"), ("#2f2f5a", "#b0b8ff"), ("#5a502f", "#fff0b0")]


def _building(kind, x, y, w, h, fill, light):
    """A small silhouette of the game's place: tower, dome, house, lighthouse or mill."""
    base = y + h
    if kind == 0:  # tower
        return [rect(x + w * 0.38, y + h * 0.25, w * 0.24, h * 0.75, light),
                polygon([(x + w * 0.34, y + h * 0.27), (x + w * 0.5, y), (x + w * 0.66, y + h * 0.27)], light),
                rect(x + w * 0.46, y + h * 0.45, w * 0.08, h * 0.12, fill)]
    if kind == 1:  # dome
        return [ellipse(x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.6, light),
                rect(x + w * 0.2, y + h * 0.5, w * 0.6, h * 0.5, light),
                rect(x + w * 0.44, y + h * 0.66, w * 0.12, h * 0.34, fill)]
    if kind == 2:  # house
        return [polygon([(x + w * 0.15, y + h * 0.45), (x + w * 0.5, y + h * 0.08), (x + w * 0.85, y + h * 0.45)],
                        light),
                rect(x + w * 0.22, y + h * 0.45, w * 0.56, h * 0.55, light),
                rect(x + w * 0.32, y + h * 0.58, w * 0.12, h * 0.12, fill),
                rect(x + w * 0.56, y + h * 0.58, w * 0.12, h * 0.12, fill)]
    if kind == 3:  # lighthouse
        return [polygon([(x + w * 0.4, base), (x + w * 0.44, y + h * 0.2), (x + w * 0.56, y + h * 0.2),
                         (x + w * 0.6, base)], light),
                rect(x + w * 0.42, y + h * 0.08, w * 0.16, h * 0.14, LAMP),
                polygon([(x + w * 0.58, y + h * 0.1), (x + w * 0.95, y), (x + w * 0.95, y + h * 0.3)],
                        alpha(LAMP, 0.45))]
    return [rect(x + w * 0.42, y + h * 0.35, w * 0.16, h * 0.65, light),  # mill
            polygon([(x + w * 0.5, y + h * 0.36), (x + w * 0.2, y + h * 0.06), (x + w * 0.28, y)], light),
            polygon([(x + w * 0.5, y + h * 0.36), (x + w * 0.8, y + h * 0.06), (x + w * 0.72, y)], light),
            polygon([(x + w * 0.5, y + h * 0.36), (x + w * 0.2, y + h * 0.66), (x + w * 0.12, y + h * 0.6)], light),
            polygon([(x + w * 0.5, y + h * 0.36), (x + w * 0.8, y + h * 0.66), (x + w * 0.88, y + h * 0.6)], light)]


def _tile(i, w, h):
    fill, light = TILES[i % len(TILES)]
    return [rrect(0, 4, w, h, 18, alpha(NIGHT, 0.6)), rrect(0, 0, w, h, 18, fill, CREAM, 3),
            circle(w * 0.82, h * 0.22, h * 0.1, alpha(light, 0.6))] + \
           [star(w * (0.12 + 0.09 * k), h * (0.16 + 0.05 * (k % 2)), 4, 1.6, 4, alpha(light, 0.8)) for k in range(3)] + \
           _building(i % 5, w * 0.2, h * 0.22, w * 0.6, h * 0.72, fill, light) + \
           [rect(3, h - 12, w - 6, 9, alpha(NIGHT, 0.35))]


def _items(pkg, name, count, w, h):
    """m1 of a bar: one page per item, each a tile of another game of ours."""
    return pkg.cls(name, [S(_tile(i + (0 if count == 20 else 7), w, h), "game", frm=i + 1, to=i + 1)
                          for i in range(count)],
                   frames=count, auto_play=False, mouse_enabled=False, mouse_children=False,
                   comment="m1: a page per item of the bar; code sends it to the counter's page.")


def _tap(pkg, name, w, h):
    return pkg.cls(name, [S(rect(0, 0, w, h, alpha(NIGHT, 0.01)))], mouse_children=False,
                   comment="N1: the bar's tap area.")


def _bar(pkg, name, count, w, h):
    """gamebar1 or gamebar2: an item tile, a caption and the play arrow, under one tap area."""
    tile_w, tile_h = h - 28, h - 28
    caption = pkg.text("title.moregames", style(24, CREAM, "left", True, True, w - tile_w - 60, 64), pkg.lt_nt())
    return pkg.cls(name, [
        S([rrect(0, 4, w, h, 22, alpha(NIGHT, 0.6)), rrect(0, 0, w, h, 22, alpha(NIGHT, 0.55), alpha(MIST, 0.5), 2)],
          "back"),
        C(_items(pkg, name + "Items", count, tile_w, tile_h), "m1", 14, 14),
        C(caption, "txt", tile_w + 34, 24),
        S([circle(w - 44, h - 42, 26, GOLD, CREAM, 3)] + icon("play", w - 60, h - 58, 32, INK), "go"),
        C(_tap(pkg, name + "Tap", w, h), "N1")])


def _release_bar(pkg, w, h):
    """gamebar: the campaign's game, its icon in `ic`."""
    return pkg.cls("ShellNewsReleaseBar", [
        S([rrect(0, 4, w, h, 22, alpha(NIGHT, 0.6)), rrect(0, 0, w, h, 22, "#3a2f52", GOLD, 3),
           rrect(14, 10, h - 20, h - 20, 16, alpha(NIGHT, 0.6), alpha(GOLD, 0.6), 2)], "back"),
        C("ShellHolder", "ic", 14 + (h - 20 - 84) / 2, 10 + (h - 20 - 84) / 2),
        C(pkg.text("news_panel.gamebar", style(28, LAMP, "left", True, True, w - h - 90, h - 20), pkg.lt_nt()),
          "txt", h + 10, (h - 44) / 2),
        S([circle(w - 46, h / 2, 28, CORAL, CREAM, 3)] + icon("arrow_right", w - 64, h / 2 - 18, 36, CREAM), "go"),
        C(_tap(pkg, "ShellNewsReleaseTap", w, h), "N1")])


def _update_row(pkg, w, h):
    """newupdate: updtxt (page 1 up to date, page 2 an update is out) and the button updatemc."""
    line1 = pkg.text("news_panel.updtxt.1", style(22, CREAM, "left", True, True, w - 240, h - 8))
    line2 = pkg.text("news_panel.updtxt.2", style(22, LAMP, "left", True, True, w - 240, h - 8))
    text = pkg.cls("ShellNewsUpdateText", [C(line1, "txt", frm=1, to=1), C(line2, "txt", frm=2, to=2)],
                   frames=2, auto_play=False, mouse_enabled=False, mouse_children=False,
                   comment="updtxt: page 1 up to date, page 2 an update is out; txt has a page per language.")
    return pkg.cls("ShellNewsUpdateRow", [
        S([rrect(0, 0, w, h, 18, alpha(NIGHT, 0.45), alpha(MIST, 0.35), 2)] +
          icon("refresh", 16, (h - 36) / 2, 36, TEAL), "back"),
        C(text, "updtxt", 64, 6),
        C(button(pkg, "ShellNewsUpdateButton", 170, h - 12, "news_panel.updatemc", "teal", size=24),
          "updatemc", w - 180, 6)])


def _reach_row(pkg, w, h):
    """reach: the label and `via` with the mail and social buttons."""
    kinds = [("mailjrv", "mail", "coral"), ("fbjrv", "globe", "stone"), ("instajrv", "star", "gold"),
             ("tweetjrv", "news", "teal"), ("watsappjrv", "share", "stone")]
    d = 72
    via = pkg.cls("ShellNewsVia", [C(round_button(pkg, "ShellNewsVia_" + name, d, kind, tone), name, i * (d + 26), 0)
                                   for i, (name, kind, tone) in enumerate(kinds)])
    return pkg.cls("ShellNewsReach", [
        S([rrect(0, 0, w, h, 22, alpha(NIGHT, 0.45), alpha(MIST, 0.35), 2)], "back"),
        C(pkg.text("news_panel.reach", style(24, CREAM, "center", True, False, w - 40), pkg.lt_nt()), "txt", 20, 10),
        C(via, "via", (w - (5 * d + 4 * 26)) / 2, 46)])


def news_panel(pkg):
    w, h = 820, 540
    x, y = (1024 - w) // 2, (600 - h) // 2
    bar1_wide = _bar(pkg, "ShellNewsBar1", 20, 360, 190)
    bar2_wide = _bar(pkg, "ShellNewsBar2", 14, 360, 190)
    release = _release_bar(pkg, 740, 130)
    update = _update_row(pkg, 740, 70)
    reach = _reach_row(pkg, 740, 130)
    title = pkg.text("news_panel.title", style(36, CREAM, "center", True, False, w - 120), pkg.lt_nt())
    close = round_button(pkg, "ShellNewsClose", 64, "close", "coral")
    p = [S(dimmer(), "dim", to=2), S(card(w, h, "dusk"), "card", x, y, to=2),
         S(icon("news", x + 40, y + 22, 44, LAMP), "icon", to=2),
         C(title, "title", x + 60, y + 22, to=2),
         C(close, "btnClose", x + w - 48, y - 18, to=2)]
    # Page 1: the two bars side by side, the new-release bar or the contact row, the update row.
    p += [C(bar1_wide, "gamebar1", x + 40, y + 84, frm=1, to=1),
          C(bar2_wide, "gamebar2", x + 420, y + 84, frm=1, to=1),
          C(release, "gamebar", x + 40, y + 296, frm=1, to=1, visible=False),
          C(reach, "reach", x + 40, y + 296, frm=1, to=1),
          C(update, "newupdate", x + 40, y + 446, frm=1, to=1)]
    # Page 2: the second bar has walked its list; it leads, the first bar beside it.
    p += [C(bar2_wide, "gamebar2", x + 40, y + 84, frm=2, to=2),
          C(bar1_wide, "gamebar1", x + 420, y + 84, frm=2, to=2),
          C(update, "newupdate", x + 40, y + 296, frm=2, to=2),
          C(release, "gamebar", x + 40, y + 386, frm=2, to=2, visible=False),
          C(reach, "reach", x + 40, y + 386, frm=2, to=2)]
    return pkg.cls("ShellNewsPanel", p, frames=3, auto_play=False,
                   comment="news_panel: pages 1 and 2 are two layouts of the same parts; page 3 rebuilds them.")


def ask_panel(pkg):
    """askpanel: asks before a link takes the player out of the game."""
    w, h = 600, 320
    x, y = (1024 - w) // 2, (600 - h) // 2
    message = pkg.cls("ShellAskMessage", [
        C(pkg.text("askpanel.txt1", style(28, INK, "center", True, True, w - 90, 120)), "txt1")],
        mouse_enabled=False, mouse_children=False,
        comment="txt1: page 1 is the leave-the-game message; its txt1 has a page per language.")
    yes = button(pkg, "ShellAskYes", 230, 72, "askpanel.yes", "coral", "arrow_right", 28, label_name="no")
    no = button(pkg, "ShellAskNo", 230, 72, "askpanel.no", "teal", size=28)
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         S([circle(x + w / 2, y + 2, 40, TEAL, CREAM, 4)] + icon("globe", x + w / 2 - 22, y - 20, 44, CREAM), "badge"),
         C(message, "txt1", x + 45, y + 64),
         C(yes, "yes", x + w - 60 - 230, y + 210),
         C(no, "no", x + 60, y + 210)]
    return pkg.cls("ShellAskPanel", p, comment=ask_panel.__doc__)


def promotion_package(table):
    """The campaign's package: the promoted game's icon `newgame1` (84 x 84), art only."""
    pkg = Package("newGamepromotionsize1new", table, place="server",
                  comment="The new-game campaign's art, served beside the feed: its icon newgame1.")
    d = 84
    art = [rrect(0, 4, d, d, 20, alpha(NIGHT, 0.6)), rrect(0, 0, d, d, 20, "#1f4a5a", LAMP, 3),
           circle(d * 0.72, d * 0.26, d * 0.12, alpha(LAMP, 0.8))] + \
        _building(3, d * 0.12, d * 0.18, d * 0.7, d * 0.74, "#1f4a5a", "#dff4ff") + \
        [polygon([(0, d * 0.8), (d * 0.3, d * 0.7), (d * 0.6, d * 0.82), (d, d * 0.72), (d, d - 10), (0, d - 10)],
                 alpha("#0e2a36", 0.9)),
         star(d * 0.2, d * 0.2, 6, 2.4, 4, CREAM), star(d * 0.36, d * 0.1, 4, 1.6, 4, CREAM)]
    pkg.cls("newgame1", [S(art, "art")], mouse_enabled=False, mouse_children=False,
            comment="newgame1: the promoted game's icon, put into the news panel's new-release bar.")
    return pkg
