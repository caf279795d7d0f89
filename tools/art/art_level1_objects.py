"""Level 1's scene objects in QGame1: every state and frame of the boxes, the receptacles, the
code lock with its dials, lamp and lock button, the holders and the ring puzzle, the free items,
and the ring puzzle's buttons, skip dialog and the puzzle-solved panel. Each object class is
drawn once in its own coordinates; the close-up places it at full size and the room places the
same class, smaller, as a view of its state (`PLACES`). The frame counts and labels are what the
object kinds rely on."""

import math

from art_lib import (CORAL, CREAM, DUSK, GOLD, GOLD_DARK, INK, LAMP, MIST, NIGHT, PARCHMENT, SAND, STONE, TEAL, C,
                     S, T, alpha, circle, ellipse, polygon, rect, rrect, star, style)
from art_widgets import button, card, dimmer, icon, round_button

WOOD, WOOD_DARK, WOOD_LIGHT = "#6b4630", "#3f2818", "#8a5a38"
IRON, IRON_DARK = "#56617d", "#2b3247"
HOLLOW = "#1b1410"
RED, GREEN = "#e0604f", "#7fd17a"


def pips(n, x, y, s, color):
    """A die face of `n` pips in the box (x, y, s, s): the lock's dials and the code on the wall."""
    spots = {1: [(2, 2)], 2: [(1, 1), (3, 3)], 3: [(1, 1), (2, 2), (3, 3)], 4: [(1, 1), (3, 1), (1, 3), (3, 3)],
             5: [(1, 1), (3, 1), (2, 2), (1, 3), (3, 3)], 6: [(1, 1), (3, 1), (1, 2), (3, 2), (1, 3), (3, 3)]}[n]
    return [circle(x + s * cx / 4.0, y + s * cy / 4.0, s * 0.1, color) for cx, cy in spots]


def item_pic(pkg, item_art, n, size):
    """Item `n` as a clip of its own, one target as a whole: the image code hides or arms."""
    name = "QGame1.item%d_%d" % (n, size)
    if name not in pkg.classes:
        pkg.cls(name, [S(item_art(n, size), "pic")], mouse_children=False, comment="Item %d, %d units." % (n, size))
    return name


def spot_frame(pkg, w, h):
    """A control inside an object: the same lamplit frame and corners as the room's hotspots."""
    from art_level1 import hotspot
    return hotspot(pkg, w, h)


# ---------------------------------------------------------------- boxes

def sill_box(pkg, item_art):
    """puz13: the box on the window sill; closed (a1), open with the window's skull (a2)."""
    body = [rrect(0, 60, 240, 90, 8, WOOD_LIGHT, WOOD_DARK, 4), rect(20, 80, 200, 6, alpha(WOOD_DARK, 0.5))]
    closed = [rrect(-8, 36, 256, 34, 8, WOOD, WOOD_DARK, 4), rrect(104, 52, 32, 30, 5, GOLD, GOLD_DARK, 2)]
    opened = [polygon([(-4, 60), (244, 60), (228, -10), (12, -10)], WOOD, WOOD_DARK, 4),
              rrect(10, 52, 220, 30, 6, HOLLOW)]
    parts = [S(body, "body", to=2), S(closed, "lid", frm=1, to=1), S(opened, "lid", frm=2, to=2),
             C(item_pic(pkg, item_art, 1, 96), "obj1", 72, -6, frm=2, to=2)]
    return pkg.cls("QGame1.puz13", parts, frames=2, labels={"a1": 1, "a2": 2}, behaviour="TapBox", auto_play=False,
                   comment="The sill box: a tap opens it on the skull inside.")


def chest(pkg, item_art):
    """puz1: the chest; closed (a1), its lid rising over frames 2 to 4, open with the book (5, a2)."""
    body = [rrect(10, 100, 400, 190, 14, WOOD, WOOD_DARK, 5), rect(80, 100, 22, 190, IRON), rect(318, 100, 22, 190, IRON)]
    parts = [S(body, "body", to=5), S([rrect(180, 110, 60, 60, 8, GOLD, GOLD_DARK, 3), circle(210, 140, 8, INK)],
                                    "lock", frm=1, to=1)]
    for f in range(1, 6):
        rise = [0, 22, 50, 80, 104][f - 1]
        lid = polygon([(0, 100), (420, 100), (410, 100 - 44 - rise), (10, 100 - 44 - rise)], WOOD_LIGHT, WOOD_DARK, 5)
        inside = [rrect(22, 100 - min(rise, 40), 376, min(rise, 40) + 8, 6, HOLLOW)] if f > 1 else []
        parts.append(S(inside + [lid], "lid", frm=f, to=f))
    parts.append(S([rrect(22, 64, 376, 46, 6, HOLLOW)], "inside", frm=5, to=5))
    parts.append(C(item_pic(pkg, item_art, 2, 110), "obj2", 155, 0, frm=5, to=5))
    return pkg.cls("QGame1.puz1", parts, frames=5, labels={"a1": 1, "a2": 5}, behaviour="TapBox", auto_play=False,
                   comment="The chest: a tap opens it on the book.")


def drawer(pkg, item_art):
    """puz7: the table's drawer; shut (a1), sliding out over frames 2 to 6, out with a skull (7, a2)."""
    parts = []
    for f in range(1, 8):
        out = [0, 18, 40, 62, 84, 100, 110][f - 1]
        box = [rrect(20, 20, 660, 40 + out, 6, HOLLOW, WOOD_DARK, 3)] if f > 1 else []
        front = [rrect(0, 20 + out, 700, 170, 10, WOOD_LIGHT, WOOD_DARK, 5),
                 rrect(300, 80 + out, 100, 34, 12, GOLD, GOLD_DARK, 3)]
        parts.append(S(box + front, "drawer", frm=f, to=f))
    parts.append(C(item_pic(pkg, item_art, 7, 110), "obj7", 295, 10, frm=7, to=7))
    return pkg.cls("QGame1.puz7", parts, frames=7, labels={"a1": 1, "a2": 7}, behaviour="TapBox", auto_play=False,
                   comment="The drawer: a tap pulls it out on the skull inside.")


def free_item(pkg, item_art, n, size):
    """item3, item6: an item lying free; its image is obj<n>."""
    return pkg.cls("QGame1.item%d" % n, [S([ellipse(size * 0.05, size * 0.82, size * 0.9, size * 0.2, alpha("#000000", 0.3))],
                                           "shadow"), C(item_pic(pkg, item_art, n, size), "obj%d" % n)],
                   behaviour="ItemClip", comment="Item %d lying free: a tap picks it up." % n)


# ---------------------------------------------------------------- receptacles

def lamp_on_hook(pkg, item_art):
    """puz2: the lamp hung high on the beam (a1); the stick knocks it off its hook (2, 3) and it
    lands on the cabinet within reach (4, with the lamp obj4)."""
    hook = [rect(46, 0, 8, 22, IRON_DARK), ellipse(38, 16, 24, 14, None, IRON, 4)]
    hung = [rect(48, 28, 4, 34, IRON)]
    pic = item_pic(pkg, item_art, 4, 80)
    parts = [S(hook, "hook", to=4), S(hung, "chain", frm=1, to=1),
             C(pic, "lamp", 10, 58, frm=1, to=3, keys=[{"frame": 1, "x": 10, "y": 58}, {"frame": 2, "x": 22, "y": 88,
                                                                                     "rotation": 20},
                                                        {"frame": 3, "x": 14, "y": 130, "rotation": -10}]),
             C(pic, "obj4", 10, 150, frm=4, to=4)]
    return pkg.cls("QGame1.puz2", parts, frames=4, labels={"a1": 1}, behaviour="UseStateClip", auto_play=False,
                   comment="The lamp out of reach: the stick brings it down.")


def sconce(pkg, item_art):
    """puz4: the empty sconce (a1); the lamp set in it (2, a2) lights up over frames 3 to 9 and
    its light shows the lock's code painted on the wall: four die faces, 3, 2, 4 and 1."""
    bracket = [rrect(124, 190, 72, 190, 14, IRON, IRON_DARK, 4), ellipse(50, 150, 220, 70, IRON, IRON_DARK, 4),
               ellipse(90, 160, 140, 40, IRON_DARK)]
    light = [circle(160, 130, 150, alpha(LAMP, 0.25)), circle(330, 150, 190, alpha(LAMP, 0.18)),
             circle(160, 120, 70, alpha(LAMP, 0.45))]
    code = []
    for i, n in enumerate([3, 2, 4, 1]):
        x = 270 + i * 58
        code += [rrect(x, 60, 50, 50, 8, alpha(PARCHMENT, 0.85), GOLD_DARK, 2)] + pips(n, x, 60, 50, "#7a3b1e")
    code += [rrect(270, 122, 224, 8, 4, alpha(GOLD_DARK, 0.7))]
    lamp = item_pic(pkg, item_art, 4, 96)
    parts = [S(light, "light", frm=3, to=9, keys=[{"frame": 3, "alpha": 0.15}, {"frame": 9, "alpha": 1}]),
             S(code, "code", frm=5, to=9, keys=[{"frame": 5, "alpha": 0.2}, {"frame": 9, "alpha": 1}]),
             S(bracket, "bracket", to=9),
             C(lamp, "lamp", 112, 84, frm=2, to=9),
             S([circle(160, 120, 22, "#fff1c4")], "flame", frm=3, to=9,
               keys=[{"frame": 3, "alpha": 0.3}, {"frame": 9, "alpha": 1}])]
    return pkg.cls("QGame1.puz4", parts, frames=9, labels={"a1": 1, "a2": 2}, behaviour="UseStateClip",
                   auto_play=False, comment="The sconce: the lamp set in it lights the code on the wall.")


# ---------------------------------------------------------------- the code lock

def dial(pkg):
    """A dial of the lock: six pages, die faces 1 to 6; a tap shows the next."""
    parts = []
    for n in range(1, 7):
        parts.append(S([rrect(0, 5, 84, 84, 14, "#2a2433"), rrect(0, 0, 84, 84, 14, PARCHMENT, alpha(CREAM, 0.9), 3)]
                       + pips(n, 6, 6, 72, INK), "face", frm=n, to=n))
    return pkg.cls("QGame1.dial", parts, frames=6, auto_play=False, mouse_children=False,
                   comment="A dial of the wall safe: page N shows N pips.")


def safe_door(pkg, item_art):
    """puz5: the safe's door with its four dials (a1); it swings open over frames 2 to 6 and
    shows the skull inside (7, a2)."""
    d = dial(pkg)
    inside = [rrect(0, 0, 400, 320, 12, HOLLOW, IRON_DARK, 4), rect(20, 250, 360, 10, alpha(IRON, 0.6))]
    parts = [S(inside, "inside", frm=2, to=7)]
    for f in range(1, 7):
        w = [400, 300, 210, 130, 70, 30][f - 1]
        parts.append(S([rrect(0, 0, w, 320, 12, IRON, IRON_DARK, 5)] +
                       ([rrect(w - 64, 130, 24, 64, 10, GOLD, GOLD_DARK, 3)] if w > 100 else []), "leaf", frm=f, to=f))
    parts.append(S([rrect(0, 0, 26, 320, 8, IRON, IRON_DARK, 4)], "leaf", frm=7, to=7))
    for i in range(4):
        parts.append(C(d, "q%d" % (i + 1), 22 + i * 92, 110, frm=1, to=1))
    parts.append(C(item_pic(pkg, item_art, 5, 120), "obj5", 140, 120, frm=7, to=7))
    return pkg.cls("QGame1.puz5", parts, frames=7, labels={"a1": 1, "a2": 7}, behaviour="CodeLock", auto_play=False,
                   comment="The wall safe's door: four dials; the right code opens it.")


def lock_lamp(pkg):
    """The safe's lamp: blinking red while it is shut (frames 1 to 3, a loop), green once open (4)."""
    parts = []
    for f, (fill, glow) in enumerate([(RED, 0.5), (RED, 0.35), ("#6a2a22", 0.0), (GREEN, 0.5)], 1):
        parts.append(S([circle(20, 20, 20, alpha(fill, glow)), circle(20, 20, 11, fill, IRON_DARK, 3)], "lamp", frm=f,
                       to=f))
    return pkg.cls("QGame1.lockstate", parts, frames=4, behaviour="CodeLockState", mouse_enabled=False,
                   mouse_children=False, comment="The safe's state lamp: red and blinking, green when open.")


def lock_button(pkg):
    """lock1: the safe's handle button; page 1 tries the dials, page 2 shows it open."""
    def face(fill, dark, kind):
        return [circle(42, 47, 42, dark), circle(42, 42, 42, fill, alpha(CREAM, 0.85), 3)] + icon(kind, 18, 18, 48, INK)
    return pkg.cls("QGame1.lock1", [S(face(GOLD, GOLD_DARK, "key"), "face", frm=1, to=1),
                                    S(face(TEAL, "#22706a", "check"), "face", frm=2, to=2)],
                   frames=2, auto_play=False, mouse_children=False,
                   comment="The safe's handle: try the dials (1), open (2).")


# ---------------------------------------------------------------- holders

def cabinet(pkg, item_art):
    """puz8: the cabinet's three hollows with a skull image each (i5, i6, i7, shown as placed);
    filled, its lower door slides down (frames 2 to 5) on the candy (6, a2)."""
    hollows = [rrect(0, 0, 600, 340, 16, WOOD, WOOD_DARK, 6)]
    for i in range(3):
        hollows.append(ellipse(40 + i * 190, 30, 140, 170, HOLLOW, WOOD_DARK, 4))
        hollows += [alpha_skull(110 + i * 190, 115)]
    parts = [S(hollows, "hollows", to=6), S([rrect(200, 236, 200, 90, 8, HOLLOW, WOOD_DARK, 3)], "niche", frm=2, to=6)]
    for f in range(1, 5):
        drop = [0, 22, 44, 66][f - 1]
        parts.append(S([rrect(196, 232 + drop, 208, 94 - drop, 8, WOOD_LIGHT, WOOD_DARK, 4),
                        circle(300, 279 + drop / 2, 7, GOLD)], "leaf", frm=f, to=f))
    for i, n in enumerate([5, 6, 7]):
        parts.append(C(item_pic(pkg, item_art, n, 110), "i%d" % n, 55 + i * 190, 60, to=6, visible=False))
    parts.append(C(item_pic(pkg, item_art, 8, 72), "obj8", 264, 246, frm=6, to=6))
    return pkg.cls("QGame1.puz8", parts, frames=6, labels={"a1": 1, "a2": 6}, behaviour="SlotHolder",
                   auto_play=False, comment="The cabinet: a skull in each hollow opens it on the candy.")


def alpha_skull(cx, cy):
    """The faint outline of a skull in a hollow: what belongs there."""
    return ellipse(cx - 38, cy - 40, 76, 66, None, alpha(CREAM, 0.25), 3)


def door_holder(pkg, item_art):
    """puz9: the door's plaque with the places of the book, the window's skull and the candy
    (i1, i2, i3; faint outlines until placed). Filled, it glows over frames 2 to 5 and rests
    at "a2" (6), sealed by the ring lock below it: its own controls "zoom9" (the plaque) and
    "zoom12" (the ring lock) lead there. Opened (7, a3), it shows the scroll and the bat."""
    w, h = 420, 240
    plaque = [rrect(0, 0, w, h, 16, "#5b3a24", GOLD_DARK, 5), rrect(14, 14, w - 28, h - 28, 10, None, alpha(GOLD, 0.5), 2)]
    places = []
    for i in range(3):
        x = 30 + i * 125
        places.append(rrect(x, 50, 110, 130, 12, HOLLOW, alpha(CREAM, 0.35), 3))
    outline = alpha(CREAM, 0.22)
    places += [rrect(55, 75, 60, 80, 6, None, outline, 3),                                  # a book
               ellipse(180, 78, 60, 52, None, outline, 3), rrect(192, 126, 36, 22, 5, None, outline, 3),  # a skull
               circle(335, 115, 24, None, outline, 3)]                                     # a candy
    niche = [rrect(20, 20, w - 40, h - 40, 12, HOLLOW, GOLD_DARK, 4)]
    lockart = [circle(210, 330, 52, IRON, IRON_DARK, 5), circle(210, 330, 34, "#4a5470", IRON_DARK, 3),
               circle(210, 330, 14, GOLD)]
    parts = [S(plaque + places, "plaque", to=6), S(lockart, "ringlock", to=7),
             S([rrect(-10, -10, w + 20, h + 20, 22, None, alpha(LAMP, 0.8), 8)], "glow", frm=2, to=6,
               keys=[{"frame": 2, "alpha": 0.2}, {"frame": 6, "alpha": 1}]),
             S(niche, "niche", frm=7, to=7), S([rrect(w - 30, 0, 40, h, 10, "#5b3a24", GOLD_DARK, 4)], "slid", frm=7, to=7)]
    for i, n in enumerate([2, 1, 8]):
        parts.append(C(item_pic(pkg, item_art, n, 96), "i%d" % (i + 1), 37 + i * 125, 67, to=6, visible=False))
    # The controls lie under the items, so a tap on an item takes the item.
    parts += [C(spot_frame(pkg, w + 20, h + 20), "zoom9", -10, -10, frm=6, to=7),
              C(spot_frame(pkg, 140, 130), "zoom12", 140, 265, frm=6, to=6),
              C(item_pic(pkg, item_art, 9, 120), "obj9", 60, 60, frm=7, to=7),
              C(item_pic(pkg, item_art, 10, 120), "obj10", 230, 60, frm=7, to=7)]
    return pkg.cls("QGame1.puz9", parts, frames=7, labels={"a1": 1, "a2": 6, "a3": 7}, behaviour="SlotHolder",
                   auto_play=False, comment="The door's holder: book, skull and candy; then the ring lock.")


# ---------------------------------------------------------------- the ring puzzle

RING_R = [(200, 140, "#4a5a86"), (136, 84, "#5f6f9e"), (80, 0, "#7886b5")]


def ring(pkg, i):
    """Ring i (1 outer to 3 inner), centred on its origin; its part of the golden key is drawn
    pointing up, so the key is whole only when every ring stands at 0°."""
    outer, inner, fill = RING_R[i - 1]
    p = [circle(0, 0, outer, fill, IRON_DARK, 5)]
    if inner:
        p.append(circle(0, 0, inner, None, alpha(IRON_DARK, 0.8), 3))
    for k in range(6):  # its six positions
        a = math.radians(k * 60)
        r = outer - 10
        p.append(circle(r * math.sin(a), -r * math.cos(a), 4, alpha(CREAM, 0.5)))
    # the key's part on this ring: a bar on the upward radius, with a tooth or the bow
    top, bottom = -outer + 12, -(inner - 4) if inner else 18
    p.append(rect(-9, top, 18, bottom - top, GOLD, GOLD_DARK, 2))
    if i == 1:
        p += [rect(9, top + 14, 22, 14, GOLD, GOLD_DARK, 2), rect(9, top + 38, 14, 12, GOLD, GOLD_DARK, 2)]
    elif i == 2:
        p += [polygon([(-9, top), (9, top), (0, top - 2)], GOLD)]
    else:
        p += [circle(0, 30, 26, GOLD, GOLD_DARK, 3), circle(0, 30, 11, "#7886b5")]
    return pkg.cls("QGame1.ring%d" % i, [S(p, "art")], mouse_enabled=False, mouse_children=False,
                   comment="Ring %d of the ring lock, centred on its origin." % i)


def selector(pkg, i):
    """d<i>: picks ring i; its icon shows which ring, drawn thick."""
    d = 76
    face = [circle(d / 2, d / 2 + 5, d / 2, "#26314f"), circle(d / 2, d / 2, d / 2, STONE, alpha(CREAM, 0.85), 3)]
    for k, r in enumerate([26, 17, 8]):
        face.append(circle(d / 2, d / 2, r, None, GOLD if k == i - 1 else alpha(CREAM, 0.35), 6 if k == i - 1 else 2))
    return pkg.cls("QGame1.d%d" % i, [S(face, "face")], mouse_children=False, comment="Chooses ring %d." % i)


def turn_button(pkg, clockwise):
    """turn1 (+60°, clockwise) and turn2 (-60°): a curved arrow on a gold face."""
    d = 84
    arc = []
    for k in range(10):
        a = math.radians(-150 + k * 24) if clockwise else math.radians(-30 - k * 24)
        arc.append(circle(d / 2 + 22 * math.cos(a), d / 2 + 22 * math.sin(a), 5, INK))
    end = math.radians(66) if clockwise else math.radians(114)
    ex, ey = d / 2 + 22 * math.cos(end), d / 2 + 22 * math.sin(end)
    head = polygon([(ex + 10, ey - 10), (ex + 10, ey + 10), (ex - 10, ey + 6)] if clockwise else
                   [(ex - 10, ey - 10), (ex - 10, ey + 10), (ex + 10, ey + 6)], INK)
    face = [circle(d / 2, d / 2 + 5, d / 2, GOLD_DARK), circle(d / 2, d / 2, d / 2, GOLD, alpha(CREAM, 0.85), 3)]
    return pkg.cls("QGame1.turn%d" % (1 if clockwise else 2), [S(face + arc + [head], "face")], mouse_children=False,
                   comment="Turns the chosen ring %s." % ("clockwise" if clockwise else "anticlockwise"))


def ring_puzzle(pkg):
    """ringpuz: the three rings, their selectors d1 to d3, the turn buttons and the reset."""
    cx, cy = 430, 215
    parts = [S([circle(cx, cy, 214, IRON_DARK), polygon([(cx - 16, cy - 236), (cx + 16, cy - 236), (cx, cy - 212)],
                                                        LAMP)], "frame")]
    for i in range(1, 4):
        parts.append(C(ring(pkg, i), "r%d" % i, cx, cy))
    parts.append(S([circle(cx, cy, 12, IRON_DARK)], "hub"))
    for i in range(1, 4):
        parts.append(C(selector(pkg, i), "d%d" % i, 20, 15 + (i - 1) * 90))
    parts += [C(turn_button(pkg, True), "turn1", 750, 15), C(turn_button(pkg, False), "turn2", 750, 125),
              C(round_button(pkg, "QGame1.rst", 76, "refresh", "coral"), "rst", 20, 305)]
    return pkg.cls("QGame1.ringpuz", parts, behaviour="RingPuzzle",
                   comment="The ring lock: the key lines up when every ring stands straight.")


# ---------------------------------------------------------------- the ring puzzle's buttons and panels

def ring_buttons(pkg):
    """The classes the ring view makes by name: the skip button on its base, the video button,
    the free and paid hint buttons, the skip dialog and the puzzle-solved panel."""
    button(pkg, "btnskip", 200, 64, "ring.btnskip", "teal", "arrow_right", size=22, comment="Skips the ring lock.")
    pkg.cls("PuzzleBase", [S([rrect(-8, -8, 216, 80, 20, alpha(NIGHT, 0.75), alpha(GOLD, 0.5), 2)], "base")],
            mouse_enabled=False, mouse_children=False, comment="The plate under the skip button.")
    button(pkg, "btnvideo", 220, 64, "ring.btnvideo", "stone", "video", size=19,
           comment="Opens the ring lock's video solution.")
    round_button(pkg, "Fhint_btn", 64, "bulb", "teal", comment="The ring lock's free hint.")
    coin = pkg.cls("QGame1.coinbadge", [S([circle(14, 14, 14, GOLD, GOLD_DARK, 2), circle(14, 14, 7, None, GOLD_DARK, 2)])],
                   mouse_enabled=False, mouse_children=False)
    round_button(pkg, "Phint_btn", 64, "bulb", "gold", extra=[C(coin, "mc", 44, -8),
                                                            T("0", style(18, CREAM, "center", True, False, 64), "Ptxt",
                                                              0, 70)],
                 comment="The ring lock's paid hint: the coin balance under it.")
    yes = button(pkg, "QGame1.skipyes", 180, 72, "puzzleskip.btn1", "gold", size=26)
    no = button(pkg, "QGame1.skipno", 180, 72, "puzzleskip.btn2", "stone", size=26)
    message = pkg.text("puzzleskip.message", style(28, INK, "center", True, True, 460, 120), pkg.lt_nt())
    cw, ch = 540, 300
    x0, y0 = (1024 - cw) / 2, (600 - ch) / 2
    pkg.cls("Puzzleskip", [S(dimmer(), "veil"), S(card(cw, ch), "card", x0, y0), C(message, "txt", x0 + 40, y0 + 50),
                           C(yes, "btn1", x0 + 70, y0 + 190), C(no, "btn2", x0 + cw - 250, y0 + 190)],
            comment="Asks before skipping the ring lock; the veil keeps touches from the scene.")
    title = pkg.text("puzzlesolved.title", style(34, INK, "center", True, False, 380), pkg.lt_nt())
    pw, ph = 420, 130
    px, py = (1024 - pw) / 2 - 60, 40
    pkg.cls("puzzComp_UI", [S([rrect(px + 6, py + 8, pw, ph, 24, alpha(NIGHT, 0.5)),
                               rrect(px, py, pw, ph, 24, GOLD, alpha(CREAM, 0.9), 4),
                               star(px + 44, py + 65, 26, 11, 5, CREAM), star(px + pw - 44, py + 65, 26, 11, 5, CREAM)],
                              "face"), C(title, "txt", px + 20, py + 42)],
            mouse_enabled=False, mouse_children=False, comment="Shown for a moment when a puzzle is solved.")


# ---------------------------------------------------------------- where everything stands

def place_all(pkg, item_art, room, view):
    """The placements of the objects: (in the room, in the examine view and the close-ups). In
    the room they stand as views (same class and name, smaller) under the hotspots; in their
    close-ups at full size. `room` is the frame of "main1", close-up N is view + N."""
    classes = {
        "puz13": sill_box(pkg, item_art), "puz1": chest(pkg, item_art), "puz7": drawer(pkg, item_art),
        "item3": free_item(pkg, item_art, 3, 170), "item6": free_item(pkg, item_art, 6, 150),
        "puz2": lamp_on_hook(pkg, item_art), "puz4": sconce(pkg, item_art), "puz5": safe_door(pkg, item_art),
        "lockstate": lock_lamp(pkg), "puz8": cabinet(pkg, item_art), "puz9": door_holder(pkg, item_art),
        "ringpuz": ring_puzzle(pkg),
    }
    ring_buttons(pkg)
    # name: (close-up, x, y), (room x, y, scale) or None
    places = [
        ("puz13", 13, 350, 250, (120, 196, 0.55)),
        ("puz1", 1, 260, 170, (86, 300, 0.43)),
        ("item3", 2, 390, 250, (300, 448, 0.55)),
        ("puz4", 4, 210, 110, (616, 112, 0.25)),
        ("puz5", 5, 270, 150, (758, 124, 0.25)),
        ("lockstate", 5, 450, 104, (800, 100, 0.5)),
        ("item6", 6, 400, 280, (718, 452, 0.5)),
        ("puz7", 7, 120, 210, (656, 330, 0.3)),
        ("puz8", 8, 170, 140, (300, 300, 0.17)),
        ("puz9", 9, 260, 120, (445, 138, 0.36)),
        ("ringpuz", 12, 40, 95, None),
    ]
    in_room_out = [C(classes["puz2"], "puz2", 330, 78, frm=room, to=room)]
    z5, z12 = view + 5, view + 12
    # The lock button stands before the lock: the lock sets it up when it appears.
    out = [C(clue(pkg), "clue", 230, 150, frm=view, to=view), C(lock_button(pkg), "lock1", 740, 262, frm=z5, to=z5)]
    for name, n, x, y, in_room in places:
        out.append(C(classes[name], name, x, y, frm=view + n, to=view + n))
        if in_room:
            rx, ry, s = in_room
            in_room_out.append(C(classes[name], name, frm=room, to=room,
                                 keys=[{"x": rx, "y": ry, "scaleX": s, "scaleY": s}]))
    hold = pkg.name + ".Holder"
    for name, x, y in [("scont1", 690, 340), ("scont", 690, 340), ("vcont", 680, 420), ("FHcont", 160, 420),
                       ("PHcont", 236, 420)]:
        out.append(C(hold, name, x, y, frm=z12, to=z12))
    return in_room_out, out


def clue(pkg):
    """clue: what the scroll shows in the examine view (a1): the way out, a drawing of the door
    under a bat, with the ring lock's key standing straight."""
    ink = "#6b4a2a"
    p = [rrect(0, 0, 480, 340, 10, PARCHMENT, SAND, 4),
         rrect(170, 70, 140, 230, 8, None, ink, 4), circle(284, 190, 7, ink),
         polygon([(240, 30), (196, 14), (210, 34), (190, 50), (226, 46), (240, 60), (254, 46), (290, 50), (270, 34),
                  (284, 14)], ink),
         circle(240, 140, 40, None, ink, 3), rect(236, 104, 8, 60, ink), rect(244, 112, 12, 6, ink),
         polygon([(60, 200), (130, 200), (130, 186), (156, 210), (130, 234), (130, 220), (60, 220)], alpha(ink, 0.8)),
         polygon([(420, 200), (350, 200), (350, 186), (324, 210), (350, 234), (350, 220), (420, 220)], alpha(ink, 0.8))]
    return pkg.cls("QGame1.clue", [S(p, "art")], labels={"a1": 1}, mouse_enabled=False, mouse_children=False,
                   comment="The scroll's drawing: the door is the way out.")
