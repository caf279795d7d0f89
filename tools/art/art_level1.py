"""Level 1's own scenes in QGame1: the furniture of the room "main1" with its ten hotspots
(each named after the close-up it opens), the examine view "iner1" with its close button, and
the close-ups "zoom1" to "zoom13" with their back arrow "downbtn". The objects that stand in
the scenes (boxes, items, holders, the lock and the ring puzzle) are code's and come over this
art; what is drawn here is only the place they stand in."""

from art_lib import (CREAM, DUSK, GOLD, GOLD_DARK, LAMP, MIST, NIGHT, PARCHMENT, SAND, STONE, C, S, T, alpha, circle,
                     ellipse, polygon, rect, rrect, star, style)
from art_widgets import close_button
import art_level1_objects

WOOD, WOOD_DARK, WOOD_LIGHT = "#6b4630", "#3f2818", "#8a5a38"
IRON, IRON_DARK = "#56617d", "#2b3247"
BONE = "#e9dfc6"

# Room hotspots: (name, x, y, w, h), each over the thing in the room it opens.
HOTSPOTS = [
    ("zoom13", 70, 90, 230, 180),    # the window and its sill box
    ("zoom1", 80, 330, 190, 110),    # the chest
    ("zoom2", 292, 462, 160, 84),    # the stick on the floor
    ("zoom8", 292, 292, 120, 130),   # the cabinet with three hollows
    ("zoom9", 430, 128, 170, 150),   # the holder on the door, upper half
    ("zoom12", 430, 278, 170, 150),  # the ring lock on the door, lower half
    ("zoom4", 628, 110, 88, 110),    # the empty sconce
    ("zoom5", 738, 104, 140, 120),   # the wall safe
    ("zoom7", 650, 300, 220, 130),   # the table's drawer
    ("zoom6", 700, 458, 150, 88),    # the skull on the floor
]
CLOSE_UPS = [1, 2, 4, 5, 6, 7, 8, 9, 12, 13]
FLOOR = 430


def hotspot(pkg, w, h):
    """A place to tap: a soft lamplit frame with gold corners and a magnifier badge."""
    c, r = 16, 12
    corners = []
    for (x, y, dx, dy) in [(0, 0, 1, 1), (w, 0, -1, 1), (0, h, 1, -1), (w, h, -1, -1)]:
        corners.append(polygon([(x, y), (x + dx * c * 2, y), (x + dx * c * 2, y + dy * 5), (x + dx * 5, y + dy * 5),
                                (x + dx * 5, y + dy * c * 2), (x, y + dy * c * 2)], GOLD))
    badge = [circle(w - 4, 4, 17, DUSK, GOLD, 3), circle(w - 7, 1, 7, None, LAMP, 3),
             polygon([(w - 2, 6), (w + 3, 11), (w + 7, 7), (w + 2, 2)], LAMP)]
    name = "QGame1.hotspot%dx%d" % (w, h)
    if name in pkg.classes:
        return name
    return pkg.cls(name,
                   [S([rrect(0, 0, w, h, r, alpha(LAMP, 0.10), alpha(LAMP, 0.55), 2)] + corners + badge, "face")],
                   mouse_children=False, comment="A room hotspot: one control, drawn with its frame and badge.")


def room_furniture():
    """What the room's hotspots stand over, drawn on the room's backdrop."""
    p = []
    # the sill under the window
    p += [rect(110, 266, 150, 8, WOOD_DARK)]
    # the chest's shadow, the stick's, the skull's
    p += [ellipse(90, 424, 180, 18, alpha("#000000", 0.25)), ellipse(300, 516, 150, 18, alpha("#000000", 0.25)),
          ellipse(720, 530, 110, 14, alpha("#000000", 0.25))]
    # the cabinet the hollows are cut into, under the beam the lamp hangs from
    p += [rrect(300, 300, 104, 130, 6, WOOD, WOOD_DARK, 3), rect(300, 70, 140, 10, WOOD_DARK)]
    # the wall safe's body
    p += [rrect(748, 114, 120, 100, 8, IRON, IRON_DARK, 4)]
    return p


def down_button(pkg):
    """The back arrow of every close-up, at the bottom of the view."""
    w, h = 132, 64
    chevron = polygon([(w / 2 - 24, 20), (w / 2, 42), (w / 2 + 24, 20), (w / 2 + 24, 30), (w / 2, 52),
                       (w / 2 - 24, 30)], CREAM)
    return pkg.cls("QGame1.downbtn", [S([rrect(0, 5, w, h, 32, "#26314f"), rrect(0, 0, w, h, 32, STONE, alpha(CREAM, 0.85), 3),
                                         chevron], "face")],
                   mouse_children=False, comment="The close-up's back arrow: back to the room.")


def close_up_art(n):
    """The place of close-up `n`, centred in the view (x 40 to 900, y 90 to 520)."""
    cx = 470
    floor = [rect(40, 400, 860, 130, "#3b2e28"), rect(40, 400, 860, 8, alpha("#000000", 0.25))]
    wall = [rrect(40, 90, 860, 440, 18, "#2a3656", alpha(LAMP, 0.25), 2)]
    if n == 1:  # the floor under the chest
        return wall + floor + [ellipse(cx - 230, 440, 460, 40, alpha("#000000", 0.25))]
    if n == 2:  # the floor under the window
        return wall + floor + [ellipse(cx - 260, 440, 520, 50, alpha("#000000", 0.2))]
    if n == 4:  # the wall of the sconce, dark until the lamp is lit
        return [rect(40, 90, 860, 440, "#1c2438"), rrect(40, 90, 860, 440, 18, None, alpha(LAMP, 0.2), 2)]
    if n == 5:  # the wall safe
        return wall + [rrect(cx - 230, 120, 460, 380, 20, IRON, IRON_DARK, 6),
                       rrect(cx - 200, 150, 400, 320, 14, "#4a5470", IRON_DARK, 3)]
    if n == 6:  # the floor by the table
        return wall + floor + [rect(cx + 160, 130, 40, 280, WOOD_DARK), rect(cx + 120, 120, 260, 24, WOOD)]
    if n == 7:  # the table's drawer
        return wall + [rect(40, 150, 860, 40, WOOD_LIGHT), rrect(80, 190, 780, 300, 10, WOOD, WOOD_DARK, 5)]
    if n == 8:  # the floor under the cabinet
        return wall + floor
    if n == 9:  # the door with the holder's three places
        return [rect(40, 90, 860, 440, "#1b2236"), rrect(cx - 250, 100, 500, 420, 10, "#7a4b2e", "#4a2d1b", 6),
                rrect(cx - 210, 130, 420, 360, 8, WOOD_LIGHT, "#4a2d1b", 3)]
    if n == 12:  # the ring lock of the door
        return [rect(40, 90, 860, 440, "#1b2236"), rrect(cx - 250, 100, 500, 420, 10, "#7a4b2e", "#4a2d1b", 6),
                circle(cx, 310, 190, IRON, IRON_DARK, 6), circle(cx, 310, 130, "#4a5470", IRON_DARK, 4),
                circle(cx, 310, 70, IRON, IRON_DARK, 4), circle(cx, 310, 16, GOLD)]
    if n == 13:  # the window and its sill
        return [rect(40, 90, 860, 440, "#2a3656"), rect(cx - 280, 100, 560, 300, "#16203a"),
                rect(cx - 6, 100, 12, 300, "#24304d"), rect(cx - 280, 240, 560, 12, "#24304d"),
                circle(cx + 180, 170, 30, alpha(LAMP, 0.5)), star(cx - 160, 150, 8, 3, 4, alpha(LAMP, 0.7)),
                rect(cx - 320, 400, 640, 40, WOOD_LIGHT), rect(cx - 320, 440, 640, 16, WOOD_DARK)]
    return wall


def examine_art():
    """The examine view: a lamplit table top with a parchment for the examined item."""
    return [rect(0, 0, 1024, 600, NIGHT), circle(470, 320, 300, alpha(LAMP, 0.08)),
            rrect(140, 110, 660, 420, 26, alpha(DUSK, 0.9), alpha(GOLD, 0.6), 3),
            rrect(230, 150, 480, 340, 10, PARCHMENT, SAND, 4)]


def backdrop(pkg, name, prims):
    """Art that takes no touches: a tap on it reaches the control or object beneath."""
    return pkg.cls("QGame1." + name, [S(prims, "art")], mouse_enabled=False, mouse_children=False)


def scenes(pkg, shown_from):
    """The placements of level 1's scenes for the scene clip; `shown_from` is the frame of
    "main1" (the close-up N is frame shown_from + 1 + N)."""
    room = shown_from
    in_room, objects = art_level1_objects.place_all(pkg, item_art, room, room + 1)
    out = [C(backdrop(pkg, "furniture", room_furniture()), "furniture", frm=room, to=room)] + in_room
    for name, x, y, w, h in HOTSPOTS:
        out.append(C(hotspot(pkg, w, h), name, x, y, frm=room, to=room))
    view = room + 1
    out.append(C(backdrop(pkg, "examineart", examine_art()), "examineart", frm=view, to=view))
    out.append(C(close_button(pkg, "closeBtn"), "closeBtn", 770, 120, frm=view, to=view))
    back = down_button(pkg)
    for n in CLOSE_UPS:
        f = view + n
        out.append(C(backdrop(pkg, "closeup%d" % n, close_up_art(n)), "closeup%d" % n, frm=f, to=f))
    out += objects
    for n in CLOSE_UPS:
        out.append(C(back, "downbtn", 404, 520, frm=view + n, to=view + n))
    return out


# ---------------------------------------------------------------- inventory

ITEMS = 10
SLOTS = 49
SLOT_W, SLOT_H = 74, 84
SLOT_X, SLOT_Y, SLOT_STEP = 926, 160, 280 / 3.0  # three slots a scroll step of 280, in the bar's window


def item_art(n, s=64):
    """Item `n` in a box of s by s."""
    u = s / 64.0

    def r(x, y, w, h, fill, stroke=None):
        return rrect(x * u, y * u, w * u, h * u, 6 * u, fill, stroke, 2)

    if n in (1, 5, 6, 7):  # skulls, each plainly its own: plain, crowned, cracked blue, rose with horns
        tint, eye = {1: (BONE, "#3a2e24"), 5: ("#f0d98a", "#5a3a10"), 6: ("#b9cbe6", "#1f2a44"),
                     7: ("#efb3a8", "#4a1f1f")}[n]
        extra = []
        if n == 5:
            extra = [polygon([(14 * u, 12 * u), (20 * u, 0), (26 * u, 9 * u), (32 * u, -2 * u), (38 * u, 9 * u),
                              (44 * u, 0), (50 * u, 12 * u)], GOLD, GOLD_DARK, 2)]
        elif n == 6:
            extra = [polygon([(34 * u, 6 * u), (30 * u, 16 * u), (36 * u, 20 * u), (31 * u, 28 * u)], None, "#1f2a44", 2)]
        elif n == 7:
            extra = [polygon([(10 * u, 16 * u), (2 * u, 0), (18 * u, 10 * u)], "#a03c30"),
                     polygon([(54 * u, 16 * u), (62 * u, 0), (46 * u, 10 * u)], "#a03c30")]
        return [ellipse(8 * u, 6 * u, 48 * u, 42 * u, tint, "#6c6150", 2), r(18, 40, 28, 18, tint, "#6c6150"),
                circle(22 * u, 28 * u, 7 * u, eye), circle(42 * u, 28 * u, 7 * u, eye),
                polygon([(32 * u, 34 * u), (28 * u, 42 * u), (36 * u, 42 * u)], eye)] + extra
    if n == 2:  # book
        return [r(10, 8, 44, 50, "#8e3b3b", "#4a1f1f"), rect(14 * u, 8 * u, 6 * u, 50 * u, "#5e2424"),
                rect(26 * u, 22 * u, 22 * u, 4 * u, GOLD), rect(26 * u, 30 * u, 16 * u, 3 * u, GOLD)]
    if n == 3:  # stick
        return [polygon([(8 * u, 54 * u), (52 * u, 8 * u), (58 * u, 12 * u), (14 * u, 58 * u)], WOOD_LIGHT),
                circle(30 * u, 32 * u, 3 * u, WOOD_DARK)]
    if n == 4:  # lamp
        return [r(20, 18, 24, 34, alpha(LAMP, 0.9), GOLD_DARK), rect(18 * u, 50 * u, 28 * u, 8 * u, IRON),
                rect(24 * u, 10 * u, 16 * u, 8 * u, IRON), circle(32 * u, 34 * u, 8 * u, "#fff1c4")]
    if n == 8:  # candy
        return [circle(32 * u, 32 * u, 16 * u, "#e0604f", "#a03c30", 2),
                polygon([(16 * u, 32 * u), (4 * u, 22 * u), (4 * u, 42 * u)], "#f29e9e"),
                polygon([(48 * u, 32 * u), (60 * u, 22 * u), (60 * u, 42 * u)], "#f29e9e"),
                circle(27 * u, 27 * u, 4 * u, alpha(CREAM, 0.7))]
    if n == 9:  # scroll
        return [r(12, 14, 40, 36, PARCHMENT, SAND), rrect(6 * u, 10 * u, 10 * u, 44 * u, 5 * u, SAND, GOLD_DARK, 2),
                rrect(48 * u, 10 * u, 10 * u, 44 * u, 5 * u, SAND, GOLD_DARK, 2),
                rect(20 * u, 24 * u, 24 * u, 3 * u, MIST), rect(20 * u, 32 * u, 18 * u, 3 * u, MIST)]
    # bat
    return [polygon([(32 * u, 26 * u), (4 * u, 16 * u), (12 * u, 30 * u), (6 * u, 42 * u), (24 * u, 36 * u),
                     (32 * u, 44 * u), (40 * u, 36 * u), (58 * u, 42 * u), (52 * u, 30 * u), (60 * u, 16 * u)],
                    "#3a3347", "#1b1822", 2),
            circle(28 * u, 30 * u, 2 * u, GOLD), circle(36 * u, 30 * u, 2 * u, GOLD)]


def item_pages(pkg, name, comment):
    """A clip with one page per item: page N shows item N."""
    parts = [S(item_art(n), "pic", frm=n, to=n) for n in range(1, ITEMS + 1)]
    return pkg.cls(name, parts, frames=ITEMS, auto_play=False, mouse_enabled=False, mouse_children=False,
                   comment=comment)


def inventory(pkg, holder):
    """The slots i1 to i49 for the slot container, and the flying item "InvItem"."""
    item_pages(pkg, "InvItem", "The item that flies to the inventory: page N is item N.")
    parts = [S([rrect(0, 0, SLOT_W, SLOT_H, 14, alpha(DUSK, 0.9), alpha(GOLD, 0.6), 2)], "face", to=ITEMS)]
    parts += [S(item_art(n), "pic", (SLOT_W - 64) / 2, (SLOT_H - 64) / 2, frm=n, to=n) for n in range(1, ITEMS + 1)]
    parts += [C(holder, "mj", to=ITEMS), T("", style(10, CREAM), "strName", 0, 0, to=ITEMS, visible=False)]
    slot = pkg.cls("QGame1.InvSlot", parts, frames=ITEMS, auto_play=False, mouse_children=False,
                   comment="An inventory slot: page N shows item N; mj holds the hint's glow.")
    return [C(slot, "i%d" % k, SLOT_X, SLOT_Y + (k - 1) * SLOT_STEP) for k in range(1, SLOTS + 1)]
