"""Controls and small symbols shared by every UI package: buttons with a translated label,
round icon buttons, buttons with a page per language, dialog cards, spinners, coins and the
icon set. All flat shapes of the palette in art_lib."""

import math

from art_lib import (CREAM, CORAL, CORAL_DARK, DUSK, GOLD, GOLD_DARK, INK, LAMP, MIST, NIGHT,
                     PARCHMENT, SAND, SHADE, STONE, TONES, C, S, alpha, circle, ellipse, languages,
                     polygon, rect, ring_dots, rrect, star, style, label_top)

WHITE_SHINE = "#ffffff2e"


# ---------------------------------------------------------------- icons (shape lists)

def icon(kind, x, y, s, color):
    """An icon of kind `kind` in the box (x, y, s, s)."""
    u = s / 24.0

    def P(*pts):
        return polygon([(x + px * u, y + py * u) for px, py in pts], color)

    def O(cx, cy, r, fill=color):
        return circle(x + cx * u, y + cy * u, r * u, fill)

    def R(rx, ry, w, h, r=0, fill=color):
        if r <= 0:
            return rect(x + rx * u, y + ry * u, w * u, h * u, fill)
        return rrect(x + rx * u, y + ry * u, w * u, h * u, r * u, fill)

    if kind == "play":
        return [P((7, 4), (20, 12), (7, 20))]
    if kind == "gear":
        out = []
        for i in range(8):
            a = math.pi * i / 4
            cx, cy = 12 + 8.5 * math.cos(a), 12 + 8.5 * math.sin(a)
            out.append(O(cx, cy, 2.6))
        out += [O(12, 12, 8), O(12, 12, 3.4, alpha(NIGHT, 0.55))]
        return out
    if kind == "share":
        return [O(18, 5, 3.5), O(6, 12, 3.5), O(18, 19, 3.5),
                P((6, 10.5), (18, 3.5), (18, 6.5), (6, 13.5)),
                P((6, 10.5), (18, 17.5), (18, 20.5), (6, 13.5))]
    if kind == "news":
        return [R(3, 4, 18, 16, 2), R(6, 7, 12, 3, 0, alpha(NIGHT, 0.5)),
                R(6, 12, 5, 5, 0, alpha(NIGHT, 0.5)), R(13, 12, 5, 1.6, 0, alpha(NIGHT, 0.5)),
                R(13, 15.4, 5, 1.6, 0, alpha(NIGHT, 0.5))]
    if kind == "mail":
        return [R(2, 5, 20, 14, 2), P((3, 6), (12, 13), (21, 6), (21, 8), (12, 15), (3, 8))] + \
               [polygon([(x + 3 * u, y + 6 * u), (x + 12 * u, y + 13 * u), (x + 21 * u, y + 6 * u)],
                        alpha(NIGHT, 0.45))]
    if kind == "home":
        return [P((12, 3), (22, 12), (19, 12), (19, 21), (14, 21), (14, 15), (10, 15), (10, 21),
                  (5, 21), (5, 12), (2, 12))]
    if kind == "close":
        return [P((5, 7), (7, 5), (12, 10), (17, 5), (19, 7), (14, 12), (19, 17), (17, 19), (12, 14),
                  (7, 19), (5, 17), (10, 12))]
    if kind == "gift":
        return [R(3, 9, 18, 12, 1.5), R(2, 6, 20, 5, 1.5), R(10.5, 6, 3, 15, 0, alpha(NIGHT, 0.35)),
                O(8.5, 4.5, 3), O(15.5, 4.5, 3)]
    if kind == "video":
        return [R(2, 6, 14, 12, 2.5), P((16, 10), (22, 6), (22, 18), (16, 14))]
    if kind == "plus":
        return [R(10, 4, 4, 16, 1.5), R(4, 10, 16, 4, 1.5)]
    if kind == "arrow_right":
        return [P((5, 10), (13, 10), (13, 5), (21, 12), (13, 19), (13, 14), (5, 14))]
    if kind == "arrow_left":
        return [P((19, 10), (11, 10), (11, 5), (3, 12), (11, 19), (11, 14), (19, 14))]
    if kind == "refresh":
        out = []
        for i in range(9):
            a = math.pi * (0.25 + 1.5 * i / 8)
            out.append(O(12 + 7.5 * math.cos(a), 12 + 7.5 * math.sin(a), 2.1))
        out.append(P((15.5, 2.5), (22, 4.5), (17.5, 9.5)))
        return out
    if kind == "check":
        return [P((4, 12), (7, 9), (10, 13), (18, 4), (21, 7), (10, 19))]
    if kind == "bulb":
        return [O(12, 10, 7), R(8.5, 15, 7, 4, 1), R(9.5, 19.5, 5, 2.5, 1)]
    if kind == "pause":
        return [R(6, 4, 4.5, 16, 1.5), R(13.5, 4, 4.5, 16, 1.5)]
    if kind == "sound":
        return [P((3, 9), (8, 9), (14, 4), (14, 20), (8, 15), (3, 15)),
                R(16.5, 8, 2.2, 8, 1), R(19.8, 6, 2.2, 12, 1)]
    if kind == "globe":
        return [O(12, 12, 9.5), O(12, 12, 7.5, alpha(NIGHT, 0.4)), R(11, 3, 2, 18, 1),
                R(3, 11, 18, 2, 1), ellipse(x + 8 * u, y + 3 * u, 8 * u, 18 * u, None, color, 1.6 * u)]
    if kind == "star":
        return [star(x + 12 * u, y + 12.5 * u, 10 * u, 4.4 * u, 5, color)]
    if kind == "book":
        return [P((2, 5), (11, 7), (11, 21), (2, 19)), P((13, 7), (22, 5), (22, 19), (13, 21))]
    if kind == "restart":
        return icon("refresh", x, y, s, color)
    if kind == "bang":
        return [R(10, 3, 4, 12, 2), O(12, 19.5, 2.4)]
    if kind == "key":
        return [O(7, 12, 5), O(7, 12, 2, alpha(NIGHT, 0.5)), R(11, 10.5, 11, 3, 1), R(17, 13, 2.5, 4),
                R(20, 13, 2, 3)]
    # The contact page's ways to reach the maker: people (social page), camera (photo
    # sharing), speech bubble (microblog), telephone in a bubble (messaging).
    if kind == "people":
        return [O(8, 8, 3.6), O(16.5, 7, 3.2), R(2, 13, 12, 8, 4), R(11.5, 12, 10, 7.5, 3.7)]
    if kind == "camera":
        return [R(2, 7, 20, 14, 3), R(7, 4, 10, 4, 1.5), O(12, 14, 5, alpha(NIGHT, 0.5)), O(12, 14, 3),
                O(18.5, 10, 1.2, alpha(NIGHT, 0.5))]
    if kind == "bubble":
        return [R(2, 4, 20, 13, 5), P((6, 15), (12, 15), (5, 21)),
                R(6, 8.5, 12, 1.8, 0.9, alpha(NIGHT, 0.45)), R(6, 12, 8, 1.8, 0.9, alpha(NIGHT, 0.45))]
    if kind == "phone":
        handset = [(8.5, 6.5), (10.8, 6.2), (11.8, 9.4), (10.4, 10.6), (13.4, 13.6), (14.6, 12.2), (17.8, 13.2),
                   (17.5, 15.6), (14.5, 16.8), (7.2, 9.5)]
        return [O(12, 11.5, 9.5), P((5, 17), (9, 19.5), (3, 22)),
                polygon([(x + px * u, y + py * u) for px, py in handset], alpha(NIGHT, 0.5))]
    raise ValueError("no icon " + kind)


def coin(x, y, d):
    """A gold coin of diameter d with its top-left corner at (x, y)."""
    r = d / 2.0
    return [circle(x + r, y + r + d * 0.06, r, GOLD_DARK), circle(x + r, y + r, r, GOLD),
            circle(x + r, y + r, r * 0.72, None, "#ffe7a8", max(1.5, d * 0.06)),
            star(x + r, y + r, r * 0.42, r * 0.17, 4, "#fff1c4")]


# ---------------------------------------------------------------- faces

def face(w, h, tone="gold", radius=None, pressed=False):
    fill, dark, _ = TONES[tone]
    r = radius if radius is not None else min(22, h / 2.0)
    dy = 5 if pressed else 0
    return [rrect(0, 6, w, h, r, dark), rrect(0, dy, w, h, r, fill, alpha(CREAM, 0.85), 3),
            rrect(8, dy + 5, w - 16, h * 0.36, max(2, r * 0.6), WHITE_SHINE)]


def card(w, h, tone="parchment", radius=26):
    """A dialog card: soft drop shadow, face, inner rule."""
    fill = PARCHMENT if tone == "parchment" else DUSK
    edge = GOLD if tone != "parchment" else "#d9c49a"
    return [rrect(6, 10, w, h, radius, alpha(SHADE, 0.45)), rrect(0, 0, w, h, radius, fill, edge, 4),
            rrect(12, 12, w - 24, h - 24, max(4, radius - 10), None, alpha(edge, 0.55), 2)]


def dimmer():
    """Full-stage veil behind a dialog; it also keeps touches from the screen below."""
    return [rect(0, 0, 1024, 600, alpha(SHADE, 0.62))]


def spinner_art(r, color=LAMP):
    return ring_dots(0, 0, r, max(3, r * 0.2), 10, color)


# ---------------------------------------------------------------- classes

def button(pkg, name, w, h, key=None, tone="gold", icon_kind=None, size=26, label_name="label",
           radius=None, comment=None, bold=True, text_behaviour=None):
    """A plain button: one clip that takes touches as a whole, a face and a translated label
    (a touch-transparent translated clip; `text_behaviour` chooses which)."""
    _, _, ink = TONES[tone]
    parts = [S(face(w, h, tone, radius), "face")]
    text_x, text_w = 14, w - 28
    if icon_kind:
        isz = min(h - 24, 40)
        if key:
            parts.append(S(icon(icon_kind, 16, (h - isz) / 2, isz, ink), "icon"))
            text_x, text_w = 16 + isz + 6, w - (16 + isz + 6) - 14
        else:
            parts.append(S(icon(icon_kind, (w - isz) / 2, (h - isz) / 2, isz, ink), "icon"))
    if key:
        st = style(size, ink, "center", bold, False, text_w)
        parts.append(C(pkg.text(key, st, text_behaviour or pkg.lt_nt()), label_name, text_x, label_top(h, size)))
    return pkg.cls(name, parts, mouse_children=False, comment=comment)


def round_button(pkg, name, d, icon_kind, tone="stone", key=None, size=18, label_color=CREAM,
                 label_name="label", extra=None, comment=None):
    """A round icon button; with `key`, its caption sits under it inside the same clip, so a
    tap on the caption counts too."""
    fill, dark, ink = TONES[tone]
    parts = [S([circle(d / 2, d / 2 + 5, d / 2, dark), circle(d / 2, d / 2, d / 2, fill, alpha(CREAM, 0.85), 3),
                ellipse(d * 0.2, d * 0.1, d * 0.6, d * 0.3, WHITE_SHINE)], "face"),
             S(icon(icon_kind, d * 0.24, d * 0.24, d * 0.52, ink), "icon")]
    if key:
        cw = d + 56
        st = style(size, label_color, "center", True, False, cw)
        parts.append(C(pkg.text(key, st, pkg.lt_nt()), label_name, -28, d + 8))
    if extra:
        parts += extra
    return pkg.cls(name, parts, mouse_children=False, comment=comment)


def paged_button(pkg, name, w, h, key, tone="gold", size=24, behaviour=None, icon_kind=None, comment=None):
    """A button that is also a translated clip: one page per language, labelled with the
    language's name, each page carrying the label in that language. Code sends it to a page
    by name, like every translated clip; the face stays the same on every page."""
    names = languages(pkg.table)
    _, _, ink = TONES[tone]
    parts = [S(face(w, h, tone), "face", to=len(names))]
    text_x, text_w = 12, w - 24
    if icon_kind:
        isz = min(h - 24, 36)
        parts.append(S(icon(icon_kind, 14, (h - isz) / 2, isz, ink), "icon", to=len(names)))
        text_x, text_w = 14 + isz + 4, w - (14 + isz + 4) - 12
    st = style(size, ink, "center", True, False, text_w)
    label = pkg.text(key, st, pkg.lt_nt())
    for i, _ in enumerate(names):
        parts.append(C(label, "txt", text_x, label_top(h, size), frm=i + 1, to=i + 1))
    labels = {n: i + 1 for i, n in enumerate(names)}
    return pkg.cls(name, parts, frames=len(names), labels=labels, behaviour=behaviour or pkg.lt(),
                   auto_play=False, mouse_children=False,
                   comment=comment or "A button with a page per language; its label follows the page.")


def close_button(pkg, name="CloseButton", d=64):
    return round_button(pkg, pkg.name + "." + name if "." not in name else name, d, "close", "coral")


def spinner(pkg, name, frames, r=26, turns_per_second=1.0, rest_first=True, color=LAMP, comment=None,
            hidden_at_rest=False):
    """A wait animation of `frames` frames: a ring of fading dots turning. With `rest_first`
    frame 1 is the still resting pose and the turn runs from frame 2 to the last frame; with
    `hidden_at_rest` that pose shows nothing, for spinners that sit on a control."""
    art = pkg.cls(name + "_art", [S(spinner_art(r, color))], mouse_children=False)
    start = 2 if rest_first and frames > 2 else 1
    turn = 360.0 * turns_per_second * (frames - start) / 24.0
    keys = [{"frame": 1, "rotation": 0, "alpha": 0 if hidden_at_rest else 1}]
    if start == 2:
        keys.append({"frame": 2, "rotation": 0, "alpha": 1})
    keys.append({"frame": frames, "rotation": round(turn, 2)})
    return pkg.cls(name, [C(art, "dots", keys=keys)], frames=frames, auto_play=False if rest_first else None,
                   mouse_enabled=False, mouse_children=False, comment=comment)


def holder(pkg, name="Holder"):
    """An empty clip: a place that code fills with a panel or a level."""
    return pkg.cls(name, [], comment="Empty holder; code adds a panel or a level into it.")


def coin_counter(pkg, name, w=150, with_plus=False):
    """Coin icon in a pill; the balance text field is placed by the user beside it."""
    parts = [S([rrect(0, 0, w, 52, 26, alpha(NIGHT, 0.75), alpha(GOLD, 0.8), 3)] + coin(6, 6, 40))]
    return parts
