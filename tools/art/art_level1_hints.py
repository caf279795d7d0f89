"""Level 1's hint overlays and text pages, and the kit's hint artwork.

In the kit ("CommonUi1"): the glow marker "Hintani_mc" (a pulsing ring centred on its origin),
the hand "Hand_mc" (fingertip at its origin) and the text-hint frame "Hintpanel".

In QGame1: the overlays of the game screen, whose pages the hint engine picks and into whose
holders it puts the marker and the hand (room glows `BGHintpath_mc`, hand pages
`FreeZoomHintpath_mc`, the back arrow `DownHintpath_mc`, the item hints `InvenHintpath_mc`,
the note `Hintnot_mc`), the text pages `mcHintContainer`, the inventory's three window markers
`Hhit1` to `Hhit3`, the free hint bubbles `mcHint_01` to `mcHint_05` and the code lock's own
hint animation `puzhint`.

Every place a hint points at is in TARGETS and ROOM_GLOWS below, beside the objects it names."""

from art_level1 import SLOT_H, SLOT_STEP, SLOT_W, SLOT_X, SLOT_Y
from art_level1_objects import pips
from art_lib import (CREAM, DUSK, GOLD, INK, LAMP, NIGHT, PARCHMENT, C, S, alpha, circle, polygon, rrect, style)
from art_tutorial import hand_svg
from art_widgets import card, coin, dimmer, icon

# Room glow pages (HID 1 .. 10): the rectangle glowed in the room. Pages 1 to 9 are the room's
# hotspots in the engine's order; page 10 is the lamp's place once the stick knocked it down.
LAMP_DOWN = (380, 270)
ROOM_GLOWS = [
    (292, 462, 160, 84),   # 1 zoom2: the stick
    (700, 458, 150, 88),   # 2 zoom6: the skull on the floor
    (80, 330, 190, 110),   # 3 zoom1: the chest
    (650, 300, 220, 130),  # 4 zoom7: the drawer
    (70, 90, 230, 180),    # 5 zoom13: the window
    (628, 110, 88, 110),   # 6 zoom4: the sconce
    (738, 104, 140, 120),  # 7 zoom5: the safe
    (292, 292, 120, 130),  # 8 zoom8: the cabinet
    (430, 128, 170, 150),  # 9 zoom9: the holder on the door
    (LAMP_DOWN[0] - 50, LAMP_DOWN[1] - 45, 100, 90),  # 10 the lamp, fallen onto the cabinet
]

# Hand pages (DummyNo 2 .. 15): the point of the object the hand taps (the objects of
# art_level1_objects.py, where they stand).
TARGETS = {
    2: (478, 338),   # zoom2: the stick on the floor
    3: (475, 355),   # zoom6: the skull
    4: (470, 343),   # zoom1: the closed chest
    5: (470, 227),   # zoom1: the book in the open chest
    6: (470, 315),   # zoom7: the closed drawer
    7: (470, 270),   # zoom7: the skull in the drawer
    8: (470, 343),   # zoom13: the box on the sill
    9: (470, 292),   # zoom13: the skull in the box
    10: LAMP_DOWN,   # main1: the lamp
    11: (470, 322),  # zoom5: the skull in the open safe
    12: (470, 422),  # zoom8: the candy
    13: (477, 443),  # zoom9: the filled holder's way on to the ring lock
    14: (380, 240),  # zoom9: the scroll (and the bat beside it)
    15: (470, 320),  # iner1: the clue on the scroll
}
BACK_ARROW = (470, 552)

# Item hints: the inventory's window positions (the first three slots) and the arrows.
WINDOW = [(SLOT_X + SLOT_W / 2, SLOT_Y + k * SLOT_STEP + SLOT_H / 2) for k in range(3)]
ARROW_UP, ARROW_DOWN = (968, 120), (968, 480)
# Drag-path pages 11 .. 18: where the item goes.
DRAG_TARGETS = {
    11: (380, 160),    # main1: the stick onto the lamp on its hook
    12: (370, 300),    # zoom4: the lamp into the sconce
    13: (280, 255),    # zoom8: the three hollows, for items 5, 6, 7
    14: (470, 255),
    15: (660, 255),
    16: (345, 235),    # zoom9: the holder's places, for the book, the skull, the candy
    17: (470, 235),
    18: (595, 235),
}

# Scene frames of the bubbles and where they stand.
BUBBLES = [("mcHint_01", "main1", 236, 484), ("mcHint_02", "zoom4", 110, 120), ("mcHint_03", "zoom5", 110, 120),
           ("mcHint_04", "zoom8", 110, 120), ("mcHint_05", "zoom9", 110, 120)]

TEXT_CARD = (212, 150, 600, 300)   # the Hintpanel, in stage units
SIDE_CARD = (744, 120, 262, 300)   # the ring view's own card (the panel is hidden there)
TEXT_PAGES = 7


# ---------------------------------------------------------------- the kit's artwork

def kit_artwork(pkg):
    """Hintani_mc, Hand_mc and Hintpanel for the kit package."""
    ring = pkg.cls("KitHintGlowRing", [S([circle(0, 0, 52, alpha(LAMP, 0.18)), circle(0, 0, 46, None, LAMP, 6),
                                          circle(0, 0, 58, None, alpha(GOLD, 0.55), 3)])],
                   mouse_enabled=False, mouse_children=False)
    pkg.cls("Hintani_mc", [C(ring, "ring", keys=[
        {"frame": 1, "scaleX": 0.8, "scaleY": 0.8, "alpha": 1.0},
        {"frame": 12, "scaleX": 1.12, "scaleY": 1.12, "alpha": 0.55, "ease": "quadOut"},
        {"frame": 24, "scaleX": 0.8, "scaleY": 0.8, "alpha": 1.0}])], frames=24, mouse_enabled=False,
        mouse_children=False, comment="The hint's glow marker: a ring pulsing round its origin.")
    pkg.cls("Hand_mc", [hand_part(pkg, "KitHintHandArt")], frames=16, mouse_enabled=False, mouse_children=False,
            comment="The hint's hand: its fingertip at the origin, tapping.")
    x, y, w, h = TEXT_CARD
    pkg.cls("Hintpanel", [S(card(w, h), "card", x, y),
                          S(icon("bulb", x + w / 2 - 22, y - 26, 44, GOLD), "bulb")],
            mouse_enabled=False, mouse_children=False, comment="The text hint's frame; a tap anywhere closes it.")


def hand_part(pkg, art_name):
    """A tapping hand, fingertip at (0, 0): it lifts and comes down over 16 frames."""
    from art_lib import I
    art = pkg.cls(art_name, [I(pkg.image("hint_hand.svg", hand_svg()), "art", -16, -2)],
                  mouse_enabled=False, mouse_children=False)
    return C(art, "hand", keys=[{"frame": 1, "x": 6, "y": 14}, {"frame": 8, "x": 0, "y": 0, "ease": "quadIn"},
                                {"frame": 10, "x": 0, "y": 0}, {"frame": 16, "x": 6, "y": 14}])


# ---------------------------------------------------------------- the level's overlays

def _glow_rect(x, y, w, h):
    return [rrect(x - 6, y - 6, w + 12, h + 12, 18, alpha(LAMP, 0.12), alpha(LAMP, 0.9), 4)]


def overlays(pkg, hold, frm, to):
    """The overlays of the game screen, over the rooms and the inventory, for frames frm .. to."""
    tap_hand = pkg.cls("QGame1.HintTapHand", [hand_part(pkg, "QGame1.HintHandArt")], frames=16,
                       mouse_enabled=False, mouse_children=False, comment="A hand tapping at its origin.")
    pages = len(ROOM_GLOWS)
    room = []
    for i, (x, y, w, h) in enumerate(ROOM_GLOWS, start=1):
        room += [S(_glow_rect(x, y, w, h), "area", frm=i, to=i), C(hold, "mcHintVis", x + w / 2, y + h / 2, frm=i, to=i)]
    room_cls = pkg.cls("QGame1.BGHintpath_mc", room, frames=pages, auto_play=False, mouse_enabled=False,
                       mouse_children=False, comment="Room glows: page HID glows hotspot HID of the engine's order.")

    free = []
    for page, (x, y) in sorted(TARGETS.items()):
        free += [C(hold, "mcHintVis", x, y, frm=page, to=page), C(tap_hand, "hand", x + 10, y + 10, frm=page, to=page)]
    free_cls = pkg.cls("QGame1.FreeZoomHintpath_mc", free, frames=15, auto_play=False, mouse_enabled=False,
                       mouse_children=False, comment="Hand pages 2 to 15: a hand tapping an object; page 1 empty.")

    bx, by = BACK_ARROW
    down_cls = pkg.cls("QGame1.DownHintpath_mc", [C(hold, "mcHintVis", bx, by, frm=2, to=2),
                                                  C(tap_hand, "hand", bx + 30, by - 10, frm=2, to=2)],
                       frames=2, auto_play=False, mouse_enabled=False, mouse_children=False,
                       comment="Page 2: the back arrow glows; page 1 empty.")

    item_cls = item_pages(pkg, hold)

    note_text = pkg.text("levelhint.hintnot.txt1", style(26, CREAM, "center", True, True, 420, 76), pkg.lt_nt())
    note_cls = pkg.cls("QGame1.Hintnot_mc", [
        S([rrect(292, 262, 440, 96, 24, alpha(NIGHT, 0.92), GOLD, 3)] + icon("bulb", 306, 284, 40, alpha(LAMP, 0.6)),
          "back", frm=2, to=2),
        C(note_text, "txt1", 312, 288, frm=2, to=2)], frames=2, auto_play=False, mouse_enabled=False,
        mouse_children=False, comment="Page 2: the note that no hint is left; page 1 idle.")

    return [C(room_cls, "BGHintpath_mc", frm=frm, to=to, visible=False),
            C(free_cls, "FreeZoomHintpath_mc", frm=frm, to=to, visible=False),
            C(down_cls, "DownHintpath_mc", frm=frm, to=to, visible=False),
            C(item_cls, "InvenHintpath_mc", frm=frm, to=to, visible=False),
            C(note_cls, "Hintnot_mc", frm=frm, to=to)]


def item_pages(pkg, hold):
    """InvenHintpath_mc: page 7 the two scroll arrows glow holders, page 8 the item in view,
    pages 11 to 18 the drag paths with the three hand markers over the window positions."""
    arrow_glow = pkg.cls("QGame1.HintArrowGlow", [S([rrect(-46, -38, 92, 76, 24, alpha(LAMP, 0.2), LAMP, 4)])],
                         mouse_enabled=False, mouse_children=False, comment="A scroll arrow's glow; holds the marker.")
    target = pkg.cls("QGame1.HintDropTarget", [S([circle(0, 0, 40, alpha(LAMP, 0.15), alpha(LAMP, 0.9), 4),
                                                  circle(0, 0, 8, LAMP)])],
                     mouse_enabled=False, mouse_children=False, comment="Where a dragged item goes.")
    p = [C(arrow_glow, "mcHintVis", ARROW_UP[0], ARROW_UP[1], frm=7, to=7),
         C(arrow_glow, "mcHintVis1", ARROW_DOWN[0], ARROW_DOWN[1], frm=7, to=7),
         S([rrect(SLOT_X - 6, SLOT_Y - 6, SLOT_W + 12, 2 * SLOT_STEP + SLOT_H + 12, 18, None, alpha(LAMP, 0.5), 3)],
           "window", frm=8, to=18)]
    for page, (tx, ty) in sorted(DRAG_TARGETS.items()):
        sx, sy = WINDOW[1]
        dots = [circle(sx + (tx - sx) * t / 10.0, sy + (ty - sy) * t / 10.0, 5, alpha(LAMP, 0.75)) for t in range(1, 10)]
        p += [S(dots, "path", frm=page, to=page), C(target, "mcHintVis1", tx, ty, frm=page, to=page)]
        p += [C(hold, "ImcHintVis%d" % (k + 1), WINDOW[k][0], WINDOW[k][1], frm=page, to=page) for k in range(3)]
    return pkg.cls("QGame1.InvenHintpath_mc", p, frames=18, auto_play=False, mouse_enabled=False,
                   mouse_children=False, comment="Item hints: 7 out of view, 8 in view, 11 to 18 drag paths.")


def text_pages(pkg, hold):
    """mcHintContainer of level 1: the panel holder mcHint and one text page per hint page
    (1 to 5 the bubbles, 3 also the code lock, 6 the ring lock, 7 the ring's free hint)."""
    x, y, w, h = TEXT_CARD
    sx, sy, sw, sh = SIDE_CARD
    # Pages 1 to 5 veil the scene (a tap anywhere closes them); the ring pages leave the rings
    # in view and close on a tap on their card.
    p = [S(dimmer(), "veil", to=5), C(hold, "mcHint", to=TEXT_PAGES)]
    for page in range(1, TEXT_PAGES + 1):
        key = "levelhint.mchint.%d" % page
        if page >= 6:
            text = pkg.text(key, style(24, CREAM, "center", True, True, sw - 40, sh - 60), pkg.lt_nt())
            p += [S([rrect(sx, sy, sw, sh, 24, alpha(DUSK, 0.95), GOLD, 3)] + icon("bulb", sx + sw / 2 - 20, sy + 12, 40, GOLD),
                    "side", frm=page, to=page),
                  C(text, "mcTranslationText", sx + 20, sy + 60, frm=page, to=page)]
        else:
            text = pkg.text(key, style(30, INK, "center", True, True, w - 80, h - 140), pkg.lt_nt())
            p.append(C(text, "mcTranslationText", x + 40, y + 90, frm=page, to=page))
    return pkg.cls("QGame1.mcHintContainer", p, frames=TEXT_PAGES, auto_play=False,
                   comment="The text hints: page N is hint page N; a tap closes it.")


def window_markers(pkg):
    """Hhit1 .. Hhit3 of mcContent: fixed over the three slot positions in view."""
    marker = pkg.cls("QGame1.WindowMarker", [S([rrect(-20, -20, 40, 40, 6, alpha(LAMP, 0.0))])],
                     mouse_enabled=False, mouse_children=False, comment="A window position of the inventory.")
    return [C(marker, "Hhit%d" % (k + 1), WINDOW[k][0], WINDOW[k][1], visible=False) for k in range(3)]


# The code lock's dials in "zoom5" (the safe's door, art_level1_objects.py) and its code.
DIALS = [(334 + i * 92, 302) for i in range(4)]
CODE = [3, 2, 4, 1]
CODE_STEP = 12  # frames each dial is shown


def code_hint(pkg, labels):
    """puzhint, the code lock's own hint in guided play: idle on frame 1; played from frame 2 a
    glow goes from dial to dial, each with the die face it must show above it, and round again."""
    ring = [rrect(-50, -50, 100, 100, 20, alpha(LAMP, 0.15), LAMP, 5)]
    parts = []
    for i, ((x, y), n) in enumerate(zip(DIALS, CODE)):
        frm, to = 2 + i * CODE_STEP, 1 + (i + 1) * CODE_STEP
        face = [rrect(x - 30, y - 126, 60, 60, 12, PARCHMENT, GOLD, 3)] + pips(n, x - 26, y - 122, 52, INK)
        parts += [S(ring, "glow", x, y, frm=frm, to=to), S(face, "face", frm=frm, to=to)]
        # the dials already shown keep a quiet mark
        for j in range(i):
            px, py = DIALS[j]
            parts.append(S([rrect(px - 46, py - 46, 92, 92, 18, None, alpha(LAMP, 0.5), 3)], "shown", frm=frm, to=to))
    cls = pkg.cls("QGame1.puzhint", parts, frames=1 + len(CODE) * CODE_STEP, auto_play=False, mouse_enabled=False,
                  mouse_children=False, comment="The code lock's hint: each dial in turn with the face it must show.")
    z5 = labels["zoom5"]
    return [C(cls, "puzhint", frm=z5, to=z5)]


def bubbles(pkg, labels):
    """The free hint bubbles in their scenes; `labels` gives the scene clip's frames."""
    badge = pkg.cls("QGame1.HintBubbleCoins", [S(coin(-14, -14, 28))], mouse_enabled=False, mouse_children=False)
    btn = pkg.cls("QGame1.HintBubbleButton", [
        S([circle(0, 4, 34, "#b57d1e"), circle(0, 0, 34, GOLD, CREAM, 3)] + icon("bulb", -20, -22, 40, INK)
          + [polygon([(-10, 30), (8, 30), (-18, 50)], GOLD)], "face"),
        C(badge, "mcCoinCount", 26, -26)], mouse_children=False)
    cls = pkg.cls("QGame1.HintBubble", [C(btn, "btn")], behaviour="HintBubble", mouse_children=False,
                  comment="A free hint bubble: a press shows its page of the text hints.")
    return [C(cls, name, x, y, frm=labels[scene], to=labels[scene]) for name, scene, x, y in BUBBLES]
