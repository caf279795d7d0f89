"""The how-to-play panel: a 689-frame animation in five steps (look closer, pick up, drag onto
the scenery, open the way out, ask for a hint), each with its caption, and the skip button."""

from art_images import door_leaf, door_light, key_art
from art_lib import (CREAM, DUSK, GOLD, INK, LAMP, MIST, NIGHT, STONE, C, I, Package, S, alpha, circle,
                     polygon, rect, rrect, star, style, svg_doc)
from art_widgets import button, icon

FRAMES = 689
# The five steps: first and last frame of each (frame 1 is the resting pose of step 1).
STEPS = [(1, 137), (138, 275), (276, 413), (414, 551), (552, 689)]

ROOM = (132, 96, 760, 330)  # x, y, w, h
CABINET = (250, 250)        # top left of the cabinet
DOOR = (690, 176)           # top left of the door
SLOT0 = (300, 452)          # centre of the first inventory slot
HINT = (846, 124)           # centre of the hint button


def hand_svg():
    """A pointing hand, 60 × 72, fingertip at (16, 2)."""
    body = ('<path d="M12 6 Q16 -2 20 6 L20 30 L26 30 Q30 24 34 30 L36 32 Q40 26 44 32 L46 34 Q50 28 54 36 '
            'L54 54 Q54 70 38 70 L28 70 Q18 70 14 60 L4 42 Q2 36 8 36 L12 42 Z" fill="#fff7e6" stroke="#2a2433" '
            'stroke-width="3" stroke-linejoin="round"/>')
    return svg_doc(60, 72, body)


def _room(pkg):
    x, y, w, h = ROOM
    cx, cy = CABINET
    dx, dy = DOOR
    leaf_img = pkg.image("door_leaf.svg", door_leaf())
    light_img = pkg.image("door_light.svg", door_light())
    room = [rrect(x, y, w, h, 24, "#2b3553", alpha(MIST, 0.5), 3),
            rect(x + 3, y + h - 70, w - 6, 67, "#1f2740"), rect(x + 3, y + h - 74, w - 6, 6, STONE),
            rrect(x + 40, y + 40, 130, 90, 10, "#1b2238", STONE, 4), circle(x + 130, y + 70, 14, alpha(LAMP, 0.7)),
            # the cabinet
            rrect(cx, cy, 150, 120, 8, "#7a4a2c", "#4a2716", 3), rect(cx + 10, cy + 14, 130, 40, "#8e5a36"),
            rect(cx + 10, cy + 64, 130, 40, "#8e5a36"), circle(cx + 75, cy + 34, 5, GOLD),
            circle(cx + 75, cy + 84, 5, GOLD),
            # the doorway
            rrect(dx - 10, dy - 10, 130, 230, 60, STONE)]
    return room, leaf_img, light_img


def _inventory():
    x0, y0 = SLOT0[0] - 38, SLOT0[1] - 38
    bar = [rrect(x0 - 12, y0 - 10, 5 * 84 + 16, 96, 20, alpha(NIGHT, 0.85), alpha(GOLD, 0.7), 3)]
    for i in range(5):
        bar.append(rrect(x0 + i * 84, y0, 76, 76, 14, "#2b3553", alpha(MIST, 0.5), 2))
    return bar


def build(table):
    pkg = Package("TUTORIAL_panel", table, comment="How to play: a 689-frame animation and its skip button.")
    room, leaf_img, light_img = _room(pkg)
    hand = pkg.cls("TutHand", [I(pkg.image("hand.svg", hand_svg()), "art", -16, -2)], mouse_children=False)
    key = pkg.cls("TutKey", [I(pkg.image("key.svg", key_art()), "art", -48, -18, w=96, h=36)],
                  mouse_children=False, comment="The key item, centred on its origin.")
    leaf = pkg.cls("TutDoorLeaf", [I(leaf_img, "art", w=100, h=180)], mouse_children=False)
    closeup = pkg.cls("TutCloseUp", [S([rrect(-170, -110, 340, 220, 24, "#f6eedb", GOLD, 4),
                                        rrect(-150, -70, 300, 120, 12, "#8e5a36", "#4a2716", 3),
                                        rect(-140, -60, 280, 100, "#5a3420")])],
                      mouse_children=False, comment="The cabinet seen up close, its drawer open.")
    hint_btn = pkg.cls("TutHintButton", [S([circle(0, 4, 34, "#b57d1e"), circle(0, 0, 34, GOLD, CREAM, 3)] +
                                           icon("bulb", -22, -22, 44, INK))], mouse_children=False)
    bubble = pkg.cls("TutHintBubble", [S([rrect(-150, -60, 200, 90, 20, "#f6eedb", GOLD, 3),
                                          polygon([(30, 30), (60, 30), (62, 52)], "#f6eedb")] +
                                         icon("key", -128, -44, 56, "#8a6d3b") +
                                         icon("arrow_right", -62, -40, 48, "#8a6d3b") +
                                         [star(12, -16, 20, 8, 5, GOLD)])], mouse_children=False)
    spark = pkg.cls("TutSpark", [S(star(0, 0, 12, 4, 4, LAMP))], mouse_children=False)

    s1, s2, s3, s4, s5 = STEPS
    sx, sy = SLOT0
    dx, dy = DOOR
    lock = (dx + 80, dy + 100)
    drawer = (CABINET[0] + 75, CABINET[1] + 34)
    close_centre = (512, 250)
    p = [S(room, "room"), S(_inventory(), "inventory"),
         I(light_img, "light", keys=[{"frame": 1, "x": dx, "y": dy, "alpha": 0}, {"frame": s4[0] + 6, "ease": "quadOut"},
                                     {"frame": s4[0] + 40, "alpha": 1}],
           glow={"color": LAMP, "blurX": 14, "blurY": 14, "strength": 2}),
         C(leaf, "door", keys=[{"frame": 1, "x": dx, "y": dy}, {"frame": s4[0] + 6, "scaleX": 1, "ease": "quadInOut"},
                               {"frame": s4[0] + 40, "scaleX": 0.12}]),
         C(hint_btn, "hint", HINT[0], HINT[1], glow={"color": LAMP, "blurX": 12, "blurY": 12, "strength": 2},
           frm=s5[0], to=s5[1]),
         C(hint_btn, "hint", HINT[0], HINT[1], to=s4[1]),
         # step 1 and 2: the close-up of the cabinet with the key in its drawer
         C(closeup, "closeup", frm=s1[0] + 44, to=s2[0] + 90, keys=[
             {"frame": s1[0] + 44, "x": close_centre[0], "y": close_centre[1], "scaleX": 0.3, "scaleY": 0.3,
              "alpha": 0, "ease": "expoOut"},
             {"frame": s1[0] + 60, "scaleX": 1, "scaleY": 1, "alpha": 1},
             {"frame": s2[0] + 76, "alpha": 1}, {"frame": s2[0] + 90, "alpha": 0}]),
         C(key, "key_closeup", frm=s1[0] + 56, to=s2[0] + 44, keys=[
             {"frame": s1[0] + 56, "x": close_centre[0], "y": close_centre[1] - 10, "alpha": 0},
             {"frame": s1[0] + 66, "alpha": 1}]),
         # step 2: the key flies into the first slot and stays there until step 3 drags it
         C(key, "key_flying", frm=s2[0] + 44, to=s2[0] + 70, keys=[
             {"frame": s2[0] + 44, "x": close_centre[0], "y": close_centre[1] - 10, "ease": "quadInOut"},
             {"frame": s2[0] + 70, "x": sx, "y": sy, "scaleX": 0.7, "scaleY": 0.7}]),
         C(key, "key_slot", frm=s2[0] + 71, to=s3[0] + 30, keys=[{"x": sx, "y": sy, "scaleX": 0.7, "scaleY": 0.7}]),
         C(key, "key_drag", frm=s3[0] + 31, to=s3[0] + 86, keys=[
             {"frame": s3[0] + 31, "x": sx, "y": sy, "scaleX": 0.7, "scaleY": 0.7, "ease": "quadInOut"},
             {"frame": s3[0] + 76, "x": lock[0] - 30, "y": lock[1], "scaleX": 0.6, "scaleY": 0.6},
             {"frame": s3[0] + 86, "alpha": 0}])]
    for i, (ox, oy) in enumerate([(-70, -40), (60, -90), (110, 40), (-90, 80)]):
        start = s4[0] + 40 + i * 6
        p.append(C(spark, "spark%d" % (i + 1), frm=start, to=start + 24, keys=[
            {"frame": start, "x": dx + 50 + ox, "y": dy + 90 + oy, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0,
             "ease": "quadOut"},
            {"frame": start + 10, "scaleX": 1.3, "scaleY": 1.3, "alpha": 1, "rotation": 45},
            {"frame": start + 24, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0, "rotation": 90}]))
    p.append(C(bubble, "bubble", frm=s5[0] + 50, to=s5[1], keys=[
        {"frame": s5[0] + 50, "x": HINT[0] - 80, "y": HINT[1] + 110, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0,
         "ease": "expoOut"},
        {"frame": s5[0] + 64, "scaleX": 1, "scaleY": 1, "alpha": 1}]))
    # the hand: where it is at each moment, with a press (a small shrink) at each tap
    path = [(1, 700, 520), (s1[0] + 10, 700, 520), (s1[0] + 34, *drawer), (s1[0] + 38, *drawer, 0.85),
            (s1[0] + 44, *drawer), (s1[0] + 70, 700, 500),
            (s2[0] + 10, 700, 500), (s2[0] + 34, close_centre[0], close_centre[1] - 10),
            (s2[0] + 38, close_centre[0], close_centre[1] - 10, 0.85), (s2[0] + 44, close_centre[0], close_centre[1] - 10),
            (s2[0] + 70, sx, sy), (s2[0] + 100, 640, 520),
            (s3[0] + 10, 640, 520), (s3[0] + 28, sx, sy), (s3[0] + 31, sx, sy, 0.85),
            (s3[0] + 76, lock[0] - 30, lock[1], 0.85), (s3[0] + 84, lock[0] - 30, lock[1]), (s3[0] + 110, 640, 520),
            (s4[0] + 60, 640, 520), (s4[0] + 90, dx + 50, dy + 120), (s4[0] + 94, dx + 50, dy + 120, 0.85),
            (s4[0] + 100, dx + 50, dy + 120), (s4[0] + 124, 640, 520),
            (s5[0] + 8, 640, 520), (s5[0] + 36, HINT[0] + 8, HINT[1] + 10),
            (s5[0] + 40, HINT[0] + 8, HINT[1] + 10, 0.85), (s5[0] + 46, HINT[0] + 8, HINT[1] + 10),
            (s5[0] + 80, 700, 520), (FRAMES, 700, 520)]
    keys = []
    for entry in path:
        frame, x, y = entry[:3]
        scale = entry[3] if len(entry) > 3 else 1
        k = {"frame": frame, "x": x, "y": y, "scaleX": scale, "scaleY": scale, "ease": "quadInOut"}
        keys.append(k)
    p.append(C(hand, "hand", keys=keys))
    cap_st = style(28, CREAM, "center", True, True, 820, 44)
    for i, (a, b) in enumerate(STEPS):
        p.append(C(pkg.text("howtoplay.step.%d" % (i + 1), cap_st, pkg.lt_nt()), "caption", 102, 44, frm=a, to=b))
    anim = pkg.cls("TutAnimation", p, frames=FRAMES, auto_play=False, mouse_children=False,
                   comment="playpanel: rests on frame 1; played from 2 it shows the five steps and stops at 689.")
    pkg.cls("playpanel_mc", [
        C(anim, "playpanel"),
        C(pkg.text("howtoplay.title", style(22, MIST, "center", True, False, 400), pkg.lt_nt()), "title", 312, 10),
        C(button(pkg, "TutSkipButton", 180, 68, "howtoplay.skipbtn", "gold", "arrow_right", 26), "skipbtn",
          796, 516)],
        comment="The how-to-play screen's panel: the animation and the skip button.")
    return pkg
