"""Level 1's intro, start prompt text and tutorial in QGame1: the intro "IntroAnim" (575 frames,
a wordless story: a traveller caught in the storm takes shelter in the manor, and the door
locks behind them) with its skip button, the start prompt's text tzt3, the 17 tutorial pages
"TutorialPages", the guided play's skip button with its confirmation "TutorialSkipConfirm" and
the end note "TutorialEndNote". The tutorial's texts keep the language the level was handed
over in ("HandOverLanguageTextNoTouch")."""

from art_images import door_leaf, door_light, key_art, startup_background
from art_level1 import item_art, room_furniture
from art_lib import (CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, STONE, C, I, S, alpha, circle,
                     ellipse, polygon, rect, rrect, star, style)
from art_tutorial import hand_svg
from art_widgets import button, card, dimmer, icon

INTRO_FRAMES = 575
PAGES = 17
SHOWN_PAGES = (2, 3, 12, 13)  # the pages the player turns through; page 13 starts guided play
START_PAGES = (13, 17)        # pages whose button starts guided play
HANDED = "HandOverLanguageTextNoTouch"
CLOAK, CLOAK_DARK, SKIN = "#36597a", "#22384f", "#e3c6a0"
WALL, FLOOR = "#2e3b5e", "#4a3a33"  # the room's own colours


# ---------------------------------------------------------------- the intro

def traveller(pkg):
    """The player: a hooded traveller with a lantern, feet at the origin, 80 × 150. Two poses
    alternate while walking ("IntroWalker"); "IntroTraveller" stands."""
    def body(step):
        legs = [rrect(-20 + step, -40, 14, 40, 6, CLOAK_DARK), rrect(6 - step, -40, 14, 40, 6, CLOAK_DARK)]
        return legs + [
            polygon([(-30, -36), (-18, -118), (18, -118), (30, -36)], CLOAK, CLOAK_DARK, 3),
            circle(0, -124, 24, CLOAK, CLOAK_DARK, 3), circle(4, -120, 14, SKIN),
            circle(9, -122, 2.5, INK),
            rrect(24, -88, 6, 26, 3, CLOAK_DARK), rrect(22, -66, 18, 24, 4, "#c98f2e", "#6e4a14", 2),
            circle(31, -54, 16, alpha(LAMP, 0.35)), circle(31, -54, 7, "#fff1c4")]
    walker = pkg.cls("QGame1.IntroWalker", [S(body(6), "pose", frm=1, to=6), S(body(-6), "pose", frm=7, to=12)],
                     frames=12, auto_play=True, mouse_enabled=False, mouse_children=False,
                     comment="The traveller walking: two poses, looping.")
    stander = pkg.cls("QGame1.IntroTraveller", [S(body(0), "pose")], mouse_enabled=False, mouse_children=False,
                      comment="The traveller standing.")
    return walker, stander


def rain(pkg):
    """Streaks falling over the whole stage, looping every 8 frames (a 75-unit period)."""
    streaks = []
    for row in range(9):
        for col in range(14):
            x = col * 76 + (row * 29) % 76
            y = row * 75 - 75 + (col * 17) % 40
            streaks.append(polygon([(x, y), (x + 2, y), (x - 8, y + 28), (x - 10, y + 28)], alpha(MIST, 0.35)))
    fall = [{"frame": 1, "y": -75}, {"frame": 8, "y": -9}]
    return pkg.cls("QGame1.IntroRain", [S(streaks, "drops", to=8, keys=fall)], frames=8, auto_play=True,
                   mouse_enabled=False, mouse_children=False, comment="Rain, looping.")


def flash(frm, peak, to):
    return S([rect(0, 0, 1024, 600, "#e6eeff")], "lightning", frm=frm, to=to,
             keys=[{"frame": frm, "alpha": 0}, {"frame": peak, "alpha": 0.75, "ease": "quadOut"},
                   {"frame": to, "alpha": 0}])


def intro(pkg):
    """IntroAnim: frame 1 rests; from frame 2 the story; frame 575 its end (the level hides it
    there). It covers the stage and takes the touches meant for the room beneath."""
    walker, stander = traveller(pkg)
    drops = rain(pkg)
    night = pkg.image("intro_night.svg", startup_background())
    leaf = pkg.image("door_leaf.svg", door_leaf())
    light = pkg.image("door_light.svg", door_light())
    key = pkg.cls("QGame1.IntroKey", [I(pkg.image("key.svg", key_art()), "art", -48, -18, w=96, h=36)],
                  mouse_enabled=False, mouse_children=False)
    a, b, c, d = (2, 150), (151, 290), (291, 470), (471, INTRO_FRAMES)
    p = [S([rect(0, 0, 1024, 600, NIGHT)], "cover", to=INTRO_FRAMES)]
    # 1. the storm: the traveller hurries along the cliff path to the manor's lit door
    p += [I(night, "night", frm=a[0], to=a[1], w=1024, h=600),
          C(walker, "walker", frm=a[0], to=a[1], keys=[
              {"frame": a[0], "x": -60, "y": 560, "scaleX": 0.55, "scaleY": 0.55},
              {"frame": 120, "x": 700, "y": 520, "scaleX": 0.4, "scaleY": 0.4},
              {"frame": a[1], "x": 860, "y": 500, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0}]),
          flash(40, 44, 56), flash(104, 107, 120)]
    # 2. at the door: it opens on lamplight and the traveller steps in
    wall = [rect(0, 0, 1024, 600, "#1c2742"), rect(0, 470, 1024, 130, "#121a2c")]
    for row in range(6):
        for col in range(9):
            wall.append(rrect(col * 120 + (row % 2) * 60 - 40, row * 78 + 6, 112, 70, 6, "#243150", "#1a2440", 2))
    p += [S(wall, "wall", frm=b[0], to=b[1]),
          I(light, "light", frm=b[0], to=b[1], keys=[{"x": 412, "y": 110}], w=200, h=360),
          S([rrect(396, 94, 232, 384, 100, None, "#5b4636", 16)], "frame", frm=b[0], to=b[1]),
          I(leaf, "leaf", frm=b[0], to=b[1], w=200, h=360, keys=[
              {"frame": b[0], "x": 412, "y": 110, "scaleX": 1}, {"frame": 186, "scaleX": 1, "ease": "quadInOut"},
              {"frame": 212, "scaleX": 0.12}]),
          S([polygon([(412, 470), (612, 470), (760, 540), (300, 540)], alpha(LAMP, 0.3))], "spill", frm=b[0], to=b[1],
            keys=[{"frame": b[0], "alpha": 0}, {"frame": 190, "alpha": 0}, {"frame": 214, "alpha": 1}]),
          C(walker, "walker", frm=b[0], to=b[1], keys=[
              {"frame": b[0], "x": -80, "y": 560, "scaleX": 1.3, "scaleY": 1.3},
              {"frame": 180, "x": 300, "y": 560},
              {"frame": 222, "x": 300, "y": 560},
              {"frame": 270, "x": 500, "y": 470, "scaleX": 0.9, "scaleY": 0.9, "alpha": 1},
              {"frame": b[1], "x": 520, "y": 460, "scaleX": 0.8, "scaleY": 0.8, "alpha": 0}]),
          flash(156, 159, 170)]
    p.append(C(drops, "rain", frm=a[0], to=b[1]))
    # 3. inside: the traveller looks around; the door slams shut and the key turns in its lock
    room = [rect(0, 0, 1024, 600, WALL), rect(0, 430, 1024, 170, FLOOR), rect(0, 430, 1024, 16, "#24304d")]
    doorway = [rect(416, 114, 198, 316, "#1b2236"), rrect(420, 118, 190, 312, 6, "#5b4636")]
    p += [S(room + room_furniture(), "room", frm=c[0], to=d[1]),
          S(doorway, "doorway", frm=c[0], to=d[1]),
          I(light, "doorlight", frm=c[0], to=d[1], w=170, h=300,
            keys=[{"frame": c[0], "x": 430, "y": 128, "alpha": 1}, {"frame": 380, "alpha": 1},
                  {"frame": 392, "alpha": 0}]),
          I(leaf, "door", frm=c[0], to=d[1], w=170, h=300, keys=[
              {"frame": c[0], "x": 430, "y": 128, "scaleX": 0.12}, {"frame": 378, "scaleX": 0.12, "ease": "quadIn"},
              {"frame": 390, "x": 430, "scaleX": 1}, {"frame": 393, "x": 436}, {"frame": 396, "x": 426},
              {"frame": 399, "x": 430}]),
          C(key, "key", frm=400, to=444, keys=[
              {"frame": 400, "x": 566, "y": 295, "alpha": 0, "rotation": 0},
              {"frame": 406, "alpha": 1, "ease": "quadInOut"}, {"frame": 424, "rotation": 90},
              {"frame": 444, "alpha": 0, "rotation": 90}])]
    for i, (ox, oy) in enumerate([(-30, -30), (30, -40), (40, 24), (-36, 30)]):
        at = 424 + i * 3
        p.append(S([star(0, 0, 14, 5, 4, LAMP)], "spark%d" % (i + 1), frm=at, to=at + 16, keys=[
            {"frame": at, "x": 566 + ox, "y": 295 + oy, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0, "ease": "quadOut"},
            {"frame": at + 8, "scaleX": 1.2, "scaleY": 1.2, "alpha": 1, "rotation": 45},
            {"frame": at + 16, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0, "rotation": 90}]))
    p += [C(walker, "walker", frm=c[0], to=330, keys=[
              {"frame": c[0], "x": 520, "y": 430, "scaleX": 0.9, "scaleY": 0.9},
              {"frame": 330, "x": 620, "y": 520, "scaleX": 1.1, "scaleY": 1.1}]),
          C(stander, "traveller", frm=331, to=d[1], keys=[
              {"frame": 331, "x": 620, "y": 520, "scaleX": 1.1, "scaleY": 1.1},
              {"frame": 350, "scaleX": 1.1}, {"frame": 352, "scaleX": -1.1}, {"frame": 372, "scaleX": -1.1},
              {"frame": 374, "scaleX": 1.1}, {"frame": 398, "scaleX": 1.1, "y": 520},
              {"frame": 402, "scaleX": -1.1, "y": 500, "ease": "quadOut"}, {"frame": 410, "y": 520},
              {"frame": 486, "scaleX": -1.1}, {"frame": 490, "scaleX": 1.1}]),
          S(icon("bang", -22, -22, 44, LAMP), "surprise", frm=402, to=470, keys=[
              {"frame": 402, "x": 600, "y": 340, "scaleX": 0.2, "scaleY": 0.2, "ease": "expoOut"},
              {"frame": 412, "scaleX": 1.2, "scaleY": 1.2}, {"frame": 460, "alpha": 1}, {"frame": 470, "alpha": 0}]),
          flash(410, 413, 426)]
    # 4. the traveller searches the room, and the story hands over to the room itself
    p += [S([circle(0, 0, 46, alpha(LAMP, 0.14)), circle(0, 0, 26, alpha(LAMP, 0.2))], "glance", frm=d[0], to=540,
            keys=[{"frame": d[0], "x": 185, "y": 180, "alpha": 0}, {"frame": 486, "alpha": 1},
                  {"frame": 500, "x": 352, "y": 360, "ease": "quadInOut"}, {"frame": 516, "x": 808, "y": 164},
                  {"frame": 540, "x": 760, "y": 500, "alpha": 0}]),
          S([rect(0, 0, 1024, 600, NIGHT)], "fade", frm=540, to=d[1],
            keys=[{"frame": 540, "alpha": 0}, {"frame": 556, "alpha": 1}, {"frame": d[1], "alpha": 0}])]
    return pkg.cls("IntroAnim", p, frames=INTRO_FRAMES, auto_play=False, mouse_children=False,
                   comment="The intro: rests on frame 1, plays the story from frame 2, ends on frame 575.")


# ---------------------------------------------------------------- the tutorial

def pictures(pkg):
    """The picture at the top of each tutorial page (the card's band y 110 to 250)."""
    hand = pkg.image("hand.svg", hand_svg())
    corner = GOLD

    def hotspot(x, y, w, h):
        return [rrect(x, y, w, h, 10, alpha(LAMP, 0.12), alpha(LAMP, 0.6), 2)] + [
            polygon([(px, py), (px + dx * 24, py), (px + dx * 24, py + dy * 5), (px + dx * 5, py + dy * 5),
                     (px + dx * 5, py + dy * 24), (px, py + dy * 24)], corner)
            for px, py, dx, dy in [(x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)]]

    welcome = [circle(512, 180, 70, alpha(LAMP, 0.25)), rrect(472, 118, 80, 124, 36, "#7a4b2e", "#4a2716", 3),
               circle(532, 184, 6, GOLD)] + [star(420, 140, 10, 4, 4, GOLD), star(606, 150, 12, 5, 4, GOLD),
                                            star(596, 222, 8, 3, 4, LAMP)]
    look = hotspot(382, 122, 150, 110) + [rrect(400, 170, 114, 50, 8, "#6b4630", "#3f2818", 2),
                                          circle(560, 150, 24, None, STONE, 6),
                                          polygon([(576, 166), (604, 196), (596, 204), (568, 174)], STONE),
                                          rrect(592, 200, 96, 48, 24, STONE, alpha(CREAM, 0.85), 3),
                                          polygon([(622, 214), (640, 230), (658, 214), (658, 222), (640, 238),
                                                   (622, 222)], CREAM)]
    use = [rrect(360, 128, 74, 84, 14, alpha(DUSK, 0.9), alpha(GOLD, 0.6), 2),
           polygon([(450, 176), (560, 150), (560, 138), (590, 158), (560, 178), (560, 166), (452, 186)], GOLD),
           rrect(600, 120, 80, 110, 10, "#56617d", "#2b3247", 3),
           ellipse(612, 140, 56, 40, "#1b1410")]
    guide = [circle(512, 176, 64, alpha(LAMP, 0.12)), circle(512, 176, 44, alpha(LAMP, 0.2)),
             circle(512, 176, 24, alpha(LAMP, 0.35))]
    out = {2: [S(welcome, "picture", frm=2, to=2)],
           3: [S(look, "picture", frm=3, to=3), I(hand, "hand", 470, 172, w=60, h=72, frm=3, to=3)],
           12: [S(use, "picture", frm=12, to=12), S(item_art(3), "item", 365, 138, frm=12, to=12)],
           13: [S(guide, "picture", frm=13, to=13), I(hand, "hand", 500, 170, w=60, h=72, frm=13, to=13)]}
    # The pages the player never turns to hold the same kinds of picture, without text.
    others = {4: "gear", 5: "key", 6: "book", 7: "bulb", 8: "star", 9: "check", 10: "gift", 11: "home",
              14: "bulb", 15: "key", 16: "star", 17: "play"}
    for page, kind in others.items():
        out[page] = [S([circle(512, 180, 64, alpha(LAMP, 0.18))] + icon(kind, 462, 130, 100, GOLD), "picture",
                       frm=page, to=page)]
    return out


def tutorial_pages(pkg):
    """TutorialPages: page 1 rests (nothing shown); pages 2 to 17 are a card over a veil with
    a picture, the page's text txt1 and its buttons."""
    x, y, w, h = 182, 70, 660, 460
    text_st = style(26, INK, "center", False, True, w - 80, 150)
    yes = button(pkg, "QGame1.TutorialYes", 220, 72, "tutorial.yesbtn", "gold", "check", 28, text_behaviour=HANDED)
    no = button(pkg, "QGame1.TutorialNo", 220, 72, "tutorial.nobtn", "stone", None, 24, text_behaviour=HANDED)
    nxt = button(pkg, "QGame1.TutorialNext", 220, 72, "tutorial.btnclose.next", "gold", "arrow_right", 28,
                 text_behaviour=HANDED)
    go = button(pkg, "QGame1.TutorialStart", 220, 72, "tutorial.btnclose.start", "gold", "play", 28,
                text_behaviour=HANDED)
    p = [S(dimmer(), "veil", frm=2, to=PAGES), S(card(w, h), "card", x, y, frm=2, to=PAGES)]
    for page, parts in sorted(pictures(pkg).items()):
        p += parts
    row = y + h - 108
    for page in range(2, PAGES + 1):
        if page in SHOWN_PAGES:
            p.append(C(pkg.text("tutorial.txt1.%d" % page, text_st, HANDED), "txt1", x + 40, y + 196,
                       frm=page, to=page))
        if page == 2:
            p.append(C(yes, "yesbtn", x + w - 280, row, frm=page, to=page))
        else:
            p.append(C(go if page in START_PAGES else nxt, "btnclose", x + w - 280, row, frm=page, to=page))
        p.append(C(no, "nobtn", x + 60, row, frm=page, to=page))
    return pkg.cls("TutorialPages", p, frames=PAGES, auto_play=False,
                   comment="The tutorial's 17 pages; the player sees 2, 3, 12 and 13.")


def skip_confirm(pkg):
    """TutorialSkipConfirm: a card asking whether to skip the tutorial, over a veil."""
    x, y, w, h = 232, 150, 560, 300
    yes = button(pkg, "QGame1.SkipYes", 200, 72, "tutorialskip_mc.yesbtn", "coral", "check", 28,
                 text_behaviour=HANDED)
    no = button(pkg, "QGame1.SkipNo", 200, 72, "tutorialskip_mc.nobtn", "teal", "arrow_left", 28,
                text_behaviour=HANDED)
    return pkg.cls("TutorialSkipConfirm", [
        S(dimmer(), "veil"), S(card(w, h, "dusk"), "card", x, y),
        C(pkg.text("tutorialskip_mc.txt1", style(26, CREAM, "center", False, True, w - 80, 130), HANDED), "txt1",
          x + 40, y + 40),
        C(yes, "yesbtn", x + w - 250, y + h - 104), C(no, "nobtn", x + 50, y + h - 104)],
        comment="The question before guided play is skipped.")


def end_note(pkg):
    """TutorialEndNote: the note when the tutorial is over, with its close button btclose."""
    x, y, w, h = 212, 110, 600, 380
    close = button(pkg, "QGame1.EndNoteClose", 240, 72, "finaltut.btclose", "gold", "check", 28,
                   text_behaviour=HANDED)
    burst = [star(512, y + 58, 34, 14, 5, GOLD), star(446, y + 70, 12, 5, 4, LAMP), star(580, y + 66, 14, 6, 4, LAMP)]
    return pkg.cls("TutorialEndNote", [
        S(dimmer(), "veil"), S(card(w, h), "card", x, y), S(burst, "burst"),
        C(pkg.text("finaltut.txt", style(34, INK, "center", True, False, w - 80), HANDED), "txt", x + 40, y + 100),
        C(pkg.text("finaltut.txt1", style(24, INK, "center", False, True, w - 80, 120), HANDED), "txt1",
          x + 40, y + 156),
        C(close, "btclose", x + (w - 240) // 2, y + h - 100)],
        comment="The end of the tutorial: shown once the candy is in the inventory.")


def game_screen(pkg, frm, to):
    """The placements on the scene clip's game screen, from frame `frm` to `to`, over the
    rooms and the heads-up display."""
    skip = button(pkg, "QGame1.SkipPromo", 180, 68, "intro.skip_promo", "stone", "arrow_right", 26)
    tut_skip = button(pkg, "QGame1.TutorialSkip", 210, 64, "tutorialskip.label", "stone", None, 20,
                      text_behaviour=HANDED)
    prompt = pkg.text("startprompt.tzt3", style(30, CREAM, "center", True, True, 520, 134), pkg.lt_nt(),
                      name="QGame1.tzt3")
    return [C(tutorial_pages(pkg), "tutorial", frm=frm, to=to, visible=False),
            C(tut_skip, "tutorialskip", 556, 532, frm=frm, to=to, visible=False),
            C(skip_confirm(pkg), "tutorialskip_mc", frm=frm, to=to, visible=False),
            C(end_note(pkg), "FinalTut", frm=frm, to=to, visible=False),
            C(prompt, "tzt3", 252, 186, frm=frm, to=to, visible=False),
            C(intro(pkg), "start_promo", frm=frm, to=to, visible=False),
            C(skip, "skip_promo", 828, 516, frm=frm, to=to, visible=False)]
