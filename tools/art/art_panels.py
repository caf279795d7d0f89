"""The fourteen panel packages: the level page background, the title panel, the story, the
earn-coins panel, the level gallery, the how-to-play animation, the shared language texts, the
language panel, the help containers and the more-games panels."""

import art_panels_help as help_panels
import art_tutorial
from art_images import door_leaf, door_light, emblem_frame, halo, screen_background, tile_picture
from art_lib import (CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, STONE, C, I, Package, S, T, alpha, circle,
                     rect, rrect, star, style)
from art_widgets import button, card, coin, dimmer, icon, round_button, spinner

# Texts a panel needs that the table does not have yet (also listed in assets/missing_texts.json).
MISSING_NOTES = {}


def bg_panel(table):
    """bgpanel_mc: the level page's background; its bg shows one page per level."""
    pkg = Package("BG_panel", table, comment="Background of the level page: bg has a page per level.")
    wall = pkg.image("wall.svg", screen_background())
    moods = ["#2b2f55", "#23454a", "#4a2b2b", "#2b3b5a", "#45402a", "#2a3a4a"]
    parts = [I(wall, "wall", w=1024, h=600, to=30)]
    for n in range(1, 31):
        mood = moods[(n - 1) % len(moods)]
        kind = (n - 1) % 3
        art = [rect(0, 0, 1024, 600, alpha(mood, 0.55))]
        if kind == 0:
            art += [rrect(412, 120, 200, 300, 100, alpha(LAMP, 0.07)), rect(380, 420, 264, 14, alpha(NIGHT, 0.4))]
        elif kind == 1:
            art += [circle(512, 230, 130, alpha(NIGHT, 0.35)), circle(560, 190, 34, alpha(LAMP, 0.12))]
        else:
            art += [circle(200, 200, 90, alpha(LAMP, 0.05)), circle(824, 200, 90, alpha(LAMP, 0.05))]
        parts.append(S(art, "mood", frm=n, to=n))
    bg = pkg.cls("bgpanel_bg", parts, frames=30, auto_play=False, mouse_children=False,
                 comment="bg: page n is the background of level n.")
    pkg.cls("bgpanel_mc", [C(bg, "bg")], comment=bg_panel.__doc__)
    return pkg


def _emblem(pkg, prefix):
    """The emblem with its door open, centred on (0, 0)."""
    fr = pkg.image("emblem_frame.svg", emblem_frame())
    leaf = pkg.image("door_leaf.svg", door_leaf())
    light = pkg.image("door_light.svg", door_light())
    glow = pkg.image("halo.svg", halo())
    return pkg.cls(prefix + "Emblem", [
        I(glow, "halo", -200, -200), I(fr, "frame", -130, -130),
        I(light, "light", -50, -90, glow={"color": LAMP, "blurX": 16, "blurY": 16, "strength": 2}),
        I(leaf, "door", keys=[{"x": -50, "y": -90, "scaleX": 0.12}])], mouse_children=False)


def title_panel(table):
    pkg = Package("TITLE_panel", table, comment="The title panel: play, coins, settings and the online functions.")
    emblem = _emblem(pkg, "Title")
    coin_pill = [rrect(20, 18, 196, 60, 30, alpha(NIGHT, 0.8), alpha(GOLD, 0.8), 3)] + coin(28, 26, 44)
    badge = pkg.cls("TitleBadge", [S([rrect(0, 0, 28, 28, 14, "#e0604f", CREAM, 2)] + icon("bang", 2, 2, 24, CREAM))],
                    mouse_children=False, comment="exm: the news badge.")
    col = 636
    p = [S(coin_pill, "coins"),
         T("0", style(30, CREAM, "left", True, False, 120), "txtCoins", 80, 28),
         C(round_button(pkg, "TitleEarnPlus", 64, "plus", "gold"), "earnbtn", 226, 16),
         C(emblem, "emblem", 300, 236, keys=[{"x": 300, "y": 236, "scaleX": 0.9, "scaleY": 0.9}]),
         T("Quorvane", style(68, CREAM, "center", True, False, 560), "wordmark", 20, 372),
         C(button(pkg, "TitlePlayButton", 320, 96, "title.play", "gold", "play", 40, radius=30), "start_mc", col, 140),
         C(button(pkg, "TitleFreeCoinsButton", 320, 72, "title.earncoins", "teal", "video", 26), "earnbtn1", col, 258),
         C(button(pkg, "TitleMoreGamesButton", 320, 72, "title.moregames", "stone", "star", 26), "moreGames", col, 346)]
    row_y, xs = 452, [582, 692, 802, 912]
    p += [C(round_button(pkg, "TitleSettingsButton", 72, "gear", "stone", "title.settings"), "setting_mc", xs[0], row_y),
          C(round_button(pkg, "TitleShareButton", 72, "share", "stone", "title.share"), "share_btn", xs[1], row_y),
          C(round_button(pkg, "TitleNewsButton", 72, "news", "stone", "title.news",
                         extra=[C(badge, "exm", 52, -6)]), "news_btn", xs[2], row_y),
          C(round_button(pkg, "TitleSupportButton", 72, "mail", "stone", "title.support"), "support", xs[3], row_y)]
    pkg.cls("title_panel_mc", p, comment="The title screen's panel; the shell writes txtCoins and wires the buttons.")
    return pkg


def story_panel(table):
    pkg = Package("STORY_panel", table, comment="The story, opened over the gallery.")
    # The card holds the story's 800 × 450 window below its heading.
    w, h = 860, 564
    x, y = (1024 - w) // 2, 18
    text = pkg.text("story.mccontent", style(24, INK, "left", False, True, 760, 400), pkg.lt_nt())
    content = pkg.cls("story_content", [S(rect(0, 0, 780, 420, alpha("#f6eedb", 0.01)), "area"),
                                        C(text, "txt", 10, 0)],
                      comment="mcContent: scrolls under the finger; its backing takes the drag.")
    viewport = pkg.cls("story_viewport", [C(content, "mcContent")],
                       comment="The story's window: mcContent at (0, 0) is the story's top.")
    p = [S(dimmer(), "dim"), S(card(w, h), "card", x, y),
         S(icon("book", x + 40, y + 28, 44, "#8a6d3b"), "icon"),
         C(pkg.text("story.title", style(34, INK, "left", True, False, 600)), "title", x + 96, y + 28),
         S(rect(x + 40, y + 88, w - 80, 3, alpha("#b89a63", 0.6)), "rule"),
         C(viewport, "viewport", x + 40, y + 104),
         C(round_button(pkg, "StoryCloseButton", 64, "close", "coral"), "closebtn", x + w - 48, y - 18)]
    pkg.cls("story_panel_mc", p, comment="The story panel: mcContent and closebtn.")
    return pkg


def earncoin_panel(table):
    pkg = Package("EARNCOIN_panel", table, comment="The earn-coins panel: watch a video for 10 coins.")
    w, h = 640, 470
    x, y = (1024 - w) // 2, 64
    watch = pkg.cls("EarnWatchVideo", [
        S([rrect(0, 6, 520, 104, 30, "#26314f"), rrect(0, 0, 520, 104, 30, STONE, alpha(CREAM, 0.5), 3)], "face",
          **{"frm": 1, "to": 1}),
        S([rrect(0, 6, 520, 104, 30, "#22706a"), rrect(0, 0, 520, 104, 30, "#36a597", alpha(CREAM, 0.85), 3),
           rrect(10, 6, 500, 36, 20, "#ffffff2e")], "face", **{"frm": 2, "to": 2}),
        S(icon("video", 26, 26, 52, CREAM), "icon", to=2)],
        frames=2, auto_play=False, mouse_children=False,
        comment="mcWatchVideo: page 2 is the face that offers 10 coins.")
    amount = pkg.cls("EarnAmount", [
        S(coin(0, 4, 40), "coin", to=2),
        T("+5", style(34, CREAM, "left", True, False, 90), "num", 46, 2, frm=1, to=1),
        T("+10", style(34, CREAM, "left", True, False, 90), "num", 46, 2, frm=2, to=2)],
        frames=2, auto_play=False, mouse_enabled=False, mouse_children=False,
        comment="numpad1: page 2 shows the 10-coin reward.")
    pros = spinner(pkg, "EarnSpinner", 24, 22, rest_first=True, hidden_at_rest=True,
                   comment="pros1: turns while a video loads; nothing shows on frame 1.")
    notice_w = 460
    notice = pkg.cls("EarnGiftNotice", [
        S(card(notice_w, 200), "card"), S(icon("gift", 28, 40, 56, "#e0604f")),
        C(pkg.text("earncoins.mcgiftnotfound.txt", style(24, INK, "left", True, True, 330, 110)), "txt", 100, 40)],
        comment="mcGiftNotFound of the panel: present, never shown.")
    timer = pkg.cls("EarnGiftTimer", [T("", style(22, CREAM, "center", True, False, 60), "Ttxt%d" % i, 70 * (i - 1), 0)
                                      for i in (1, 2, 3)], comment="GiftTimer: present, never shown.")
    p = [S(dimmer(), "dim"), S(card(w, h, "dusk"), "card", x, y),
         C(pkg.text("earncoins.txt", style(36, CREAM, "center", True, False, w - 120)), "txt", x + 60, y + 26),
         S([rrect(x + w / 2 - 110, y + 88, 220, 58, 29, alpha(NIGHT, 0.8), alpha(GOLD, 0.8), 3)] +
           coin(x + w / 2 - 102, y + 95, 44), "coins"),
         T("0", style(30, CREAM, "left", True, False, 140), "txtCoins", x + w / 2 - 50, y + 97),
         C(watch, "mcWatchVideo", x + 60, y + 168),
         C(amount, "numpad1", x + 450, y + 194),
         C(pkg.text("earncoins.adstxt", style(28, CREAM, "left", True, False, 296), pkg.lt_nt()), "adsTxt",
           x + 144, y + 202),
         C(pros, "pros1", x + 112, y + 220),
         C(pkg.text("earncoins.stxt1", style(21, CREAM, "center", False, True, w - 100, 34)), "stxt1",
           x + 50, y + 296),
         C(pkg.text("earncoins.stxt2", style(21, MIST, "center", False, True, w - 100, 34)), "stxt2",
           x + 50, y + 332),
         C(button(pkg, "EarnGiftButton", 220, 68, "earncoins.earnbonus", "coral", "gift", 26), "earnbonus",
           x + (w - 220) / 2, y + 380),
         C(round_button(pkg, "EarnCloseButton", 64, "close", "coral"), "btnClose", x + w - 48, y - 18),
         C(notice, "mcGiftNotFound", (1024 - notice_w) / 2, 200, visible=False),
         C(timer, "GiftTimer", x + 230, y + 440, visible=False)]
    pkg.cls("earncoin_panel_mc", p, comment="The earn-coins panel; hidden until a coin button opens it.")
    return pkg


def _tile_parts(n, pics):
    """Level tile n: page 1 blank, 2 open, 3 completed, 4 in progress."""
    w, h = 150, 160
    faces = {1: ("#2b3553", "#1b2238"), 2: ("#3b4a72", "#26314f"), 3: (GOLD, "#b57d1e"), 4: ("#36a597", "#22706a")}
    p = []
    for page, (fill, dark) in faces.items():
        p.append(S([rrect(0, 6, w, h, 22, dark), rrect(0, 0, w, h, 22, fill, alpha(CREAM, 0.7), 3)], "face",
                   frm=page, to=page))
    p.append(I(pics[(n - 1) % len(pics)], "pic", 15, 14, w=120, h=96, frm=2, to=4))
    p.append(S(icon("key", 51, 34, 48, alpha(MIST, 0.5)), "blank", frm=1, to=1))
    p.append(T(str(n), style(34, CREAM, "center", True, False, w), "num", 0, 108, to=3))
    p.append(T(str(n), style(34, CREAM, "center", True, False, w), "num", 0, 108, frm=4, to=4))
    p.append(S([circle(w - 14, 14, 22, "#fff7e6", "#b57d1e", 3)] + icon("check", w - 30, -2, 32, "#b57d1e"),
               "done", frm=3, to=3))
    p.append(S([circle(w - 14, 14, 22, "#fff7e6", "#22706a", 3)] + icon("play", w - 29, -1, 30, "#22706a"),
               "going", frm=4, to=4))
    return p


def levels_panel(table):
    pkg = Package("LEVELS_panel", table, comment="The level gallery: a strip of 30 tiles that scrolls sideways.")
    pics = [pkg.image("tile_%d.svg" % i, tile_picture(i)) for i in range(6)]
    p = [S(rect(0, 0, 3200, 375, alpha(NIGHT, 0.01)), "strip")]
    # the cover card: heading and the story button
    p += [S([rrect(0, 14, 220, 342, 26, alpha(DUSK, 0.95), alpha(GOLD, 0.7), 3)] +
            icon("book", 78, 150, 64, alpha(LAMP, 0.85)), "cover"),
          C(pkg.text("levels.txt2", style(30, CREAM, "center", True, True, 190, 96)), "txt2", 15, 40),
          C(button(pkg, "LevelsStoryButton", 184, 68, "levels.story_btn", "teal", None, 26), "story_btn", 18, 262)]
    for n in range(1, 31):
        tile = pkg.cls("LevelTile%d" % n, _tile_parts(n, pics), frames=4, auto_play=False, mouse_children=False,
                       comment="a%d: page 1 blank, 2 open, 3 completed, 4 in progress." % n)
        col, row = (n - 1) // 2, (n - 1) % 2
        p.append(C(tile, "a%d" % n, 250 + col * 172, 14 + row * 182))
    x0 = 250 + 15 * 172 + 20
    games = [("#2f5d62", "#bfe8d8"), ("#5a2f4a", "#ffc0e0"), ("#2f3f6a", "#ffe08f")]
    for i, (fill, light) in enumerate(games):
        m = pkg.cls("LevelsOtherGame%d" % (i + 1), [S([
            rrect(0, 6, 150, 160, 22, alpha(NIGHT, 0.6)), rrect(0, 0, 150, 160, 22, fill, alpha(CREAM, 0.7), 3),
            circle(75, 70, 40, light), circle(90, 58, 14, fill), star(36, 126, 10, 4, 5, light),
            star(75, 126, 10, 4, 5, light), star(114, 126, 10, 4, 5, light)])], mouse_children=False,
            comment="m%d: another game of ours." % (i + 1))
        col, row = i // 2, i % 2
        p.append(C(m, "m%d" % (i + 1), x0 + col * 172, 14 + row * 182))
    play_now = pkg.cls("LevelsPlayNow", [S([rrect(0, 6, 150, 160, 22, "#b57d1e"),
                                            rrect(0, 0, 150, 160, 22, GOLD, alpha(CREAM, 0.85), 3)] +
                                           icon("play", 43, 22, 64, INK)),
                                         C(pkg.text("levels.play_now", style(22, INK, "center", True, True, 140, 60),
                                                    pkg.lt_nt()), "txt", 5, 100)],
                       mouse_children=False, comment="play_now: opens another game of ours in the store.")
    p.append(C(play_now, "play_now", x0 + 172, 14 + 182))
    pkg.cls("levels_panel_mc", p, comment="The tile strip: cover card, tiles a1 to a30, then m1 to m3 and play_now.")
    return pkg


def build_all(table):
    return ([bg_panel(table), title_panel(table), story_panel(table), earncoin_panel(table), levels_panel(table),
             art_tutorial.build(table)] + help_panels.build_all(table))
