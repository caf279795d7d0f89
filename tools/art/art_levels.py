"""The art every level package shares: the root, the scene clip's timeline of 42 frames with its
labels and holders, the start screen, the instruction screen, the room with its exit door, the
end text, the completion animation "RfgameCong1" and the completion screen. Level 1 and the
stand-in levels 2 to 30 differ in their room's colours, their scene clip's behaviour and where
they are placed (the app's bundle or the asset server)."""


from art_lib import (CREAM, DUSK, GOLD, GOLD_DARK, INK, LAMP, MIST, NIGHT, SHADE, STONE, C, Package, S, T, alpha,
                     circle, ellipse, polygon, rect, rrect, star, style)
from art_widgets import card, icon, round_button
import art_level1
import art_level1_hints
import art_level1_intro

# The scene clip's timeline (the frame numbers are part of the levels' code contract).
FRAMES = 42
LABELS = {"start": 4, "inst": 10, "game": 20, "main1": 21, "iner1": 22, "main3": 36, "endT": 40,
          "cong": 41, "empty": 42}
LABELS.update({"zoom%d" % n: 22 + n for n in range(1, 14)})
DOOR_FRAMES = 20
CONG_FRAMES = 48

# Room colours: (wall, wall shade, floor, accent). Level 1 first, then one per stand-in level.
ROOM_TONES = [
    ("#2e3b5e", "#24304d", "#4a3a33", GOLD),
    ("#33485a", "#283a49", "#3f3a2f", "#7fd1c1"),
    ("#4a3552", "#3a2942", "#3b3330", "#f29e9e"),
    ("#2f4a3f", "#243a31", "#463a2c", "#c9e27a"),
    ("#4b4030", "#3a3225", "#2f3438", "#9fc1ff"),
]


def room_tone(number):
    return ROOM_TONES[0] if number == 1 else ROOM_TONES[1 + (number - 2) % (len(ROOM_TONES) - 1)]


class LevelPackage(Package):
    """A level package: translated texts take the bridge's language ("LanguageText")."""

    def __init__(self, name, table, place, comment):
        super().__init__(name, table, family="", place=place, comment=comment)

    def manifest(self, sounds=None):
        m = super().manifest(sounds)
        m["_generated"] = "Made by tools/art/make_level_packages.py: change the script, not this file."
        return m


# ---------------------------------------------------------------- pieces

def exit_door(pkg, accent):
    """ExitDoor: closed on frame 1, open on frame 20. The leaf swings on its left hinge (it
    narrows) and the lamplight behind it grows."""
    w, h = 170, 300
    frame = [rect(-14, -14, w + 28, h + 14, "#1b2236"), rrect(-10, -10, w + 20, h + 10, 6, "#5b4636")]
    light = [rect(0, 0, w, h, "#fff1c4"), ellipse(w * 0.1, h * 0.2, w * 0.8, h * 0.7, alpha(LAMP, 0.9))]
    leaf = pkg.cls("ExitDoorLeaf", [S([
        rect(0, 0, w, h, "#7a4b2e", "#4a2d1b", 3),
        rrect(18, 20, w - 36, 110, 6, "#8a5a38", "#4a2d1b", 2),
        rrect(18, 150, w - 36, 128, 6, "#8a5a38", "#4a2d1b", 2),
        circle(w - 24, 150, 9, accent, "#4a2d1b", 2)])], comment="The door's leaf, hinged on its left edge.")
    parts = [S(frame, "frame", to=DOOR_FRAMES),
             S(light, "light", to=DOOR_FRAMES, keys=[{"frame": 1, "alpha": 0.15}, {"frame": DOOR_FRAMES, "alpha": 1}]),
             C(leaf, "leaf", to=DOOR_FRAMES,
               keys=[{"frame": 1, "scaleX": 1}, {"frame": 2, "scaleX": 1, "ease": "quadIn"},
                     {"frame": DOOR_FRAMES, "scaleX": 0.1}])]
    return pkg.cls("ExitDoor", parts, frames=DOOR_FRAMES, behaviour="ExitDoor", auto_play=False,
                   mouse_children=False,
                   comment="The exit door: closed on frame 1, open on frame 20; its own tap target.")


def completion_animation(pkg):
    """RfgameCong1: frame 1 ("a1") is empty and idle; played from frame 2 it reaches "a2", its
    last frame, over two seconds: a burst of light, stars flying out and the title."""
    n = CONG_FRAMES
    title = pkg.text("congrats.rfgamecong1", style(60, LAMP, "center", True, False, 900), pkg.lt_nt())
    ribbon = [rrect(-370, -58, 740, 116, 58, alpha(SHADE, 0.85), GOLD, 4),
              rrect(-356, -44, 712, 88, 44, None, alpha(GOLD, 0.4), 2)]
    glow = [circle(0, 0, 260, alpha(LAMP, 0.10)), circle(0, 0, 170, alpha(LAMP, 0.16)), circle(0, 0, 90, alpha("#fff1c4", 0.3))]
    parts = [S([rect(0, 0, 1024, 600, alpha(NIGHT, 0.78))], "veil", frm=2, to=n,
               keys=[{"frame": 2, "alpha": 0}, {"frame": 10, "alpha": 1}]),
             S(glow, "burst", frm=2, to=n,
               keys=[{"frame": 2, "x": 512, "y": 300, "scaleX": 0.1, "scaleY": 0.1, "alpha": 0},
                     {"frame": 14, "scaleX": 1.15, "scaleY": 1.15, "alpha": 1, "ease": "quadOut"},
                     {"frame": n, "scaleX": 1, "scaleY": 1}])]
    import math
    for i in range(10):
        a = 2 * math.pi * i / 10
        far_x, far_y = 512 + 380 * math.cos(a), 300 + 230 * math.sin(a)
        parts.append(S([star(0, 0, 26 if i % 2 else 18, 9 if i % 2 else 6, 5, LAMP if i % 3 else GOLD)],
                       "star%d" % (i + 1), frm=6, to=n,
                       keys=[{"frame": 6, "x": 512, "y": 300, "scaleX": 0.2, "scaleY": 0.2, "rotation": 0},
                             {"frame": 30, "x": far_x, "y": far_y, "scaleX": 1, "scaleY": 1, "rotation": 180,
                              "ease": "quadOut"},
                             {"frame": n, "rotation": 240}]))
    parts.append(S(ribbon, "ribbon", frm=12, to=n,
                   keys=[{"frame": 12, "x": 512, "y": 294, "alpha": 0, "scaleX": 0.3},
                         {"frame": 22, "alpha": 1, "scaleX": 1, "ease": "quadOut"}]))
    parts.append(C(title, "title", frm=12, to=n,
                   keys=[{"frame": 12, "x": 62, "y": 250, "alpha": 0, "scaleY": 0.6},
                         {"frame": 24, "y": 252, "alpha": 1, "scaleY": 1, "ease": "quadOut"}]))
    return pkg.cls("RfgameCong1", parts, frames=n, labels={"a1": 1, "a2": n}, auto_play=False,
                   mouse_enabled=False, mouse_children=False,
                   comment="The completion animation: played from frame 2 it ends on \"a2\".")


def home_panel(pkg):
    """HomePanel: page 1 is the home button (on the phone), page 2 nothing."""
    d = 72
    btn = pkg.cls(pkg.name + ".homebtn", [
        S([circle(d / 2, d / 2 + 5, d / 2, "#26314f"), circle(d / 2, d / 2, d / 2, STONE, alpha(CREAM, 0.85), 3)], "face"),
        S(icon("home", d * 0.24, d * 0.24, d * 0.52, CREAM), "icon")], mouse_children=False)
    label = pkg.text("levelcomplete.home_btn", style(18, CREAM, "center", True, False, 128), pkg.lt_nt())
    return pkg.cls("HomePanel", [C(btn, "homebtn", 28, 0, to=1), C(label, "l1", 0, d + 6, to=1)], frames=2,
                   behaviour="HomePanel", auto_play=False, comment="The start screen's way home.")


def holder(pkg):
    return pkg.cls(pkg.name + ".Holder", [], comment="An empty clip that code fills.")


def room(pkg, tone, number):
    wall, shade, floor, accent = tone
    parts = [
        rect(0, 0, 1024, 600, wall),
        rect(0, 430, 1024, 170, floor),
        polygon([(0, 430), (1024, 430), (1024, 446), (0, 446)], shade),
        rect(70, 90, 230, 180, shade), rect(82, 102, 206, 156, "#16203a"),
        rect(183, 102, 4, 156, shade), rect(82, 178, 206, 4, shade),
        circle(250, 140, 18, alpha(LAMP, 0.5)),
        rect(650, 300, 220, 130, "#5b4636"), rect(662, 290, 196, 14, "#6d5443"),
        rrect(710, 240, 44, 54, 8, accent), rect(724, 232, 16, 10, "#1b2236"),
    ]
    for i in range(6):
        parts.append(rect(0, 470 + i * 22, 1024, 2, alpha("#000000", 0.12)))
    return pkg.cls(pkg.name + ".room", [S(parts, "walls")], mouse_enabled=False, mouse_children=False,
                   comment="The room's backdrop; the level's own art comes over it.")


def start_screen(pkg, tone, number):
    wall, shade, floor, accent = tone
    art = [rect(0, 0, 1024, 600, NIGHT), circle(512, 250, 300, alpha(wall, 0.9)), circle(512, 250, 220, alpha(LAMP, 0.08)),
           rect(452, 104, 120, 180, "#1b2236"), rrect(457, 109, 110, 175, 4, "#7a4b2e", "#4a2d1b", 3),
           circle(552, 200, 7, accent)]
    for i in range(14):
        x, y = 90 + (i * 151) % 860, 40 + (i * 67) % 180
        if 380 < x < 680 and y < 110:
            continue  # keep the level's title clear
        art.append(star(x, y, 5 if i % 3 else 8, 2, 4, alpha(LAMP, 0.7)))
    return pkg.cls(pkg.name + ".startart", [S(art, "art")], mouse_enabled=False, mouse_children=False)


def level_title(pkg, number, y):
    word = pkg.text("hud.level", style(30, MIST, "right", True, False, 260), pkg.lt_nt())
    return [C(word, "levelword", 232, y, frm=4, to=9),
            T(str(number), style(44, LAMP, "left", True, False, 200), "levelnum", 506, y - 8, frm=4, to=9)]


def build_level(table, number, behaviour, place, comment, assets_dir):
    name = "QGame%d" % number
    pkg = LevelPackage(name, table, place, comment)
    tone = room_tone(number)
    wall, shade, floor, accent = tone
    hold = holder(pkg)
    door = exit_door(pkg, accent)
    completion_animation(pkg)
    home = home_panel(pkg)
    backdrop = room(pkg, tone, number)
    start_art = start_screen(pkg, tone, number)

    def H(n, x=0, y=0, frm=None, to=None):
        return C(hold, n, x, y, frm=frm, to=to)

    slots = art_level1.inventory(pkg, hold) if number == 1 else []
    # Level 1's hints: the inventory's window markers, the text pages, the overlays.
    markers = art_level1_hints.window_markers(pkg) if number == 1 else []
    content = pkg.cls(name + ".mcContent",
                      [C(pkg.cls(name + ".mcContainer", [H("inventoryUI")] + slots), "mcContainer")] + markers)
    hint_box = art_level1_hints.text_pages(pkg, hold) if number == 1 else pkg.cls(name + ".mcHintContainer", [H("mcHint")])
    hint_overlays = art_level1_hints.overlays(pkg, hold, LABELS["game"], 40) if number == 1 else []
    tagline = pkg.text("startprompt.tzt3", style(26, CREAM, "center", False, True, 640, 80), pkg.lt_nt())
    inst_title = pkg.text("howtoplay.title", style(40, LAMP, "center", True, False, 800), pkg.lt_nt())
    inst_text = pkg.text("howtoplay.step.1", style(26, CREAM, "center", False, True, 720, 120), pkg.lt_nt())
    end_text = pkg.cls(name + ".tzt4", [
        C(pkg.text("endtext.tzt4", style(32, CREAM, "center", True, True, 520, 134), pkg.lt_nt()), "txt")],
        mouse_enabled=False, mouse_children=False,
        comment="The end text; it sits in the free upper part of the kit's prompt panel.")
    end_art = [rect(0, 0, 1024, 600, NIGHT), circle(512, 300, 330, alpha(LAMP, 0.12)), circle(512, 300, 200, alpha(LAMP, 0.18)),
               rect(427, 150, 170, 300, "#fff1c4"), rect(413, 136, 198, 14, "#5b4636")]
    cong_art = [rect(0, 0, 1024, 600, NIGHT), circle(512, 300, 360, alpha(wall, 0.7))]

    g = LABELS["game"]
    scene = [
        S([rect(0, 0, 1024, 600, NIGHT)], "bg", to=FRAMES),
        # start screen
        C(start_art, "startart", frm=4, to=9),
        C(tagline, "tagline", 192, 300, frm=4, to=9),
        H("loadbt", 382, 376, frm=4, to=9),
        H("playbt", 382, 478, frm=4, to=9),
        C(home, "homepanel", 24, 20, frm=4, to=9),
        # instruction screen
        C(inst_title, "insttitle", 112, 140, frm=10, to=19),
        C(inst_text, "insttext", 152, 230, frm=10, to=19),
        H("nextbt", 402, 420, frm=10, to=19),
        # the rooms
        C(backdrop, "room", frm=21, to=21),
        C(door, "door", 430, 128, frm=21, to=21),
        S([rect(0, 0, 1024, 600, shade)], "view", frm=22, to=39),
    ]
    # The stand-ins' video solution of their one puzzle, the door. They have no puzzle that shows
    # the puzzle-solved panel, so theirs is an empty class (level 1 draws its own).
    if number != 1:
        scene.append(C(round_button(pkg, name + ".VideoButton", 76, "video", "stone"), "videoBtn", 140, 326,
                       frm=21, to=21))
        pkg.cls("puzzComp_UI", [], mouse_enabled=False, comment="The puzzle-solved panel: a stand-in has none.")
    # Level 1's own scenes: the room's furniture and hotspots (over the door), the close-ups.
    if number == 1:
        scene += art_level1.scenes(pkg, LABELS["main1"])
        scene += art_level1_hints.bubbles(pkg, LABELS) + art_level1_hints.code_hint(pkg, LABELS)
    scene += [
        # end text and completion
        S(end_art, "endart", frm=40, to=40),
        C(end_text, "tzt4", 252, 190, frm=40, to=40, visible=False),
        S(cong_art, "congart", frm=41, to=41),
        # holders of the game screen, over every room and the end
        H("zoomUI", frm=g, to=40),
        H("scrollMc", frm=g, to=41),
        C(content, "mcContent", frm=g, to=40),  # the slots show in the bar's window, over it
    ] + hint_overlays + [
        H("mcGamePlayUiContainer", frm=g, to=41),
        H("puzzC_UI", frm=g, to=40),
        C(hint_box, "mcHintContainer", frm=4, to=41, **({"visible": False} if number == 1 else {})),
        H("ZelUI", 150, 548, frm=4, to=41),
        H("congUI2", frm=g, to=41),
        H("congUI", frm=41, to=41),
    ]
    if number == 1:
        scene.append(H("pobjMc", 963, 202, frm=g, to=40))  # where a picked-up item flies
        # the intro, the start prompt's text and the tutorial, over the rooms and the HUD
        scene += art_level1_intro.game_screen(pkg, g, 39)
    scene += level_title(pkg, number, 38)
    scene_cls = pkg.cls("GameMc_%d" % number, scene, frames=FRAMES, labels=LABELS, behaviour=behaviour,
                        auto_play=False, comment="The level's scene clip: every screen of the level is a frame.")
    pkg.cls(name, [C(scene_cls, "gameMc")], behaviour="LevelRoot", comment="The level's root.")
    return pkg
