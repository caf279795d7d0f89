"""The SVG pictures of the game's interface: backgrounds and the pieces of the Quorvane
emblem (the door of the manor opening on lamplight). Flat shapes, a few gradients, no text."""

import math
import random

from art_lib import (CREAM, DUSK, GOLD, GOLD_DARK, LAMP, MIST, NIGHT, STONE, linear_gradient,
                     radial_gradient, svg_doc)


def _stars(rng, n, w, h, top=0.0, bottom=0.6):
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, w), rng.uniform(h * top, h * bottom)
        r = rng.choice([0.8, 1.1, 1.4, 1.9])
        o = rng.choice([0.35, 0.55, 0.8])
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" fill-opacity="%s"/>' % (x, y, r, CREAM, o))
    return "".join(out)


def logo_background():
    defs = radial_gradient("g", [(0, "#34456e", 1), (0.55, "#1d2843", 1), (1, NIGHT, 1)], 0.5, 0.42, 0.75)
    body = '<rect width="1024" height="600" fill="url(#g)"/>' + _stars(random.Random(7), 60, 1024, 600, 0, 1)
    return svg_doc(1024, 600, body, defs)


def startup_background():
    """Night over the cliffs: moon, clouds, the manor on its rock with two lit windows."""
    rng = random.Random(11)
    defs = (linear_gradient("sky", [(0, "#101829", 1), (0.6, "#25345a", 1), (1, "#3b4a72", 1)])
            + radial_gradient("moon", [(0, "#fff7e0", 1), (0.7, "#f4e3b0", 1), (1, "#f4e3b0", 0)]))
    body = ['<rect width="1024" height="600" fill="url(#sky)"/>', _stars(rng, 80, 1024, 600, 0, 0.55),
            '<circle cx="150" cy="96" r="70" fill="#f4e3b0" fill-opacity="0.12"/>',
            '<circle cx="150" cy="96" r="46" fill="#f4e3b0"/><circle cx="134" cy="86" r="9" fill="#e6d29a"/>'
            '<circle cx="164" cy="112" r="6" fill="#e6d29a"/>']
    for cx, cy, s in [(260, 140, 1.0), (640, 70, 0.8), (960, 230, 0.7)]:
        body.append('<g fill="#40507a" fill-opacity="0.55" transform="translate(%d %d) scale(%s)">'
                    '<ellipse cx="0" cy="0" rx="90" ry="22"/><ellipse cx="-40" cy="-14" rx="46" ry="24"/>'
                    '<ellipse cx="30" cy="-18" rx="52" ry="28"/></g>' % (cx, cy, s))
    # far hills, the cliff and the manor
    body.append('<path d="M0 470 Q180 420 360 455 T720 440 T1024 460 L1024 600 L0 600 Z" fill="#1c2742"/>')
    body.append('<path d="M0 520 L0 600 L1024 600 L1024 540 Q900 500 780 520 L700 470 L640 480 '
                'L600 520 Q400 560 200 530 Q100 515 0 520 Z" fill="#121a2c"/>')
    manor = ('<g fill="#0e1524" transform="translate(150 10)">'
             '<rect x="650" y="380" width="170" height="100"/>'
             '<polygon points="640,384 735,320 830,384"/>'
             '<rect x="600" y="410" width="60" height="70"/><polygon points="594,414 630,380 666,414"/>'
             '<rect x="790" y="300" width="34" height="90"/><polygon points="784,304 807,262 830,304"/>'
             '<rect x="702" y="350" width="10" height="20"/></g>')
    windows = ('<g transform="translate(150 10)"><rect x="690" y="410" width="16" height="22" rx="7" fill="%s"/>'
               '<rect x="760" y="410" width="16" height="22" rx="7" fill="%s" fill-opacity="0.7"/>'
               '<rect x="800" y="320" width="12" height="18" rx="5" fill="%s" fill-opacity="0.85"/>'
               '<rect x="622" y="430" width="14" height="20" rx="6" fill="%s" fill-opacity="0.6"/>'
               '</g>' % (LAMP, LAMP, LAMP, LAMP))
    body.append(manor + windows)
    # rain
    for _ in range(70):
        x, y = rng.uniform(-40, 1024), rng.uniform(0, 560)
        body.append('<line x1="%.0f" y1="%.0f" x2="%.0f" y2="%.0f" stroke="%s" stroke-opacity="0.18" '
                    'stroke-width="1.5"/>' % (x, y, x - 8, y + 26, MIST))
    return svg_doc(1024, 600, "".join(body), defs)


def screen_background():
    """Inside the manor: a dark papered wall with a faint diamond pattern and wainscoting."""
    defs = (linear_gradient("wall", [(0, "#1f2a45", 1), (1, "#151d31", 1)])
            + radial_gradient("lamp", [(0, "#ffdf8f", 0.16), (1, "#ffdf8f", 0)], 0.5, 0.3, 0.6))
    body = ['<rect width="1024" height="600" fill="url(#wall)"/>']
    pattern = []
    for row in range(0, 11):
        for col in range(0, 19):
            cx = col * 60 + (30 if row % 2 else 0)
            cy = row * 48
            pattern.append("M%d %d l12 -14 l12 14 l-12 14 Z" % (cx - 12, cy))
    body.append('<path d="%s" fill="#2a375a" fill-opacity="0.35"/>' % " ".join(pattern))
    body.append('<rect width="1024" height="600" fill="url(#lamp)"/>')
    body.append('<rect x="0" y="520" width="1024" height="80" fill="#121a2c"/>')
    body.append('<rect x="0" y="516" width="1024" height="6" fill="#3b4a72"/>')
    for x in range(20, 1024, 128):
        body.append('<rect x="%d" y="534" width="104" height="52" rx="4" fill="none" stroke="#26314f" '
                    'stroke-width="3"/>' % x)
    return svg_doc(1024, 600, "".join(body), defs)


# ---------------------------------------------------------------- the emblem (260 × 260, centre 130,130)

ARCH = "M{x0} {y1} L{x0} {ym} A{r} {r} 0 0 1 {x1} {ym} L{x1} {y1} Z"


def _arch(x0, x1, ym, y1):
    r = (x1 - x0) / 2.0
    return ARCH.format(x0=x0, x1=x1, ym=ym, y1=y1, r=r)


def emblem_frame():
    """The round badge and the stone doorway; the opening is dark until the door opens."""
    body = ['<circle cx="130" cy="130" r="124" fill="%s" stroke="%s" stroke-width="6"/>' % (DUSK, GOLD),
            '<circle cx="130" cy="130" r="110" fill="none" stroke="%s" stroke-opacity="0.5" '
            'stroke-width="2"/>' % GOLD]
    # stones round the arch
    for i in range(9):
        a = math.pi * (1 + i / 8.0)
        x, y = 130 + 66 * math.cos(a), 90 + 66 * math.sin(a)
        body.append('<circle cx="%.1f" cy="%.1f" r="9" fill="%s"/>' % (x, y, STONE))
    body.append('<path d="%s" fill="%s"/>' % (_arch(64, 196, 90, 222), STONE))
    body.append('<path d="%s" fill="#0b101c"/>' % _arch(80, 180, 90, 220))
    body.append('<rect x="66" y="218" width="128" height="10" rx="3" fill="%s"/>' % MIST)
    return svg_doc(260, 260, "".join(body))


def door_leaf():
    """The door, 100 × 180, hinged on its left edge; planks, bands and a keyhole at (80, 100)."""
    defs = linear_gradient("wood", [(0, "#9a5a35", 1), (1, "#6e3b22", 1)], 0, 0, 1, 0)
    body = ['<path d="%s" fill="url(#wood)" stroke="#4a2716" stroke-width="3"/>' % _arch(1.5, 98.5, 50, 180)]
    for x in (25, 50, 75):
        body.append('<line x1="%d" y1="%d" x2="%d" y2="178" stroke="#4a2716" stroke-width="2"/>'
                    % (x, 8 if x == 50 else 14, x))
    for y in (62, 146):
        body.append('<rect x="2" y="%d" width="96" height="7" fill="%s"/>' % (y, GOLD_DARK))
    body.append('<circle cx="80" cy="102" r="9" fill="%s"/>' % GOLD)
    body.append('<circle cx="80" cy="100" r="3.2" fill="#1a0f08"/>'
                '<polygon points="78,101 82,101 83.5,109 76.5,109" fill="#1a0f08"/>')
    return svg_doc(100, 180, "".join(body), defs)


def door_light():
    """Lamplight filling the doorway, 100 × 180."""
    defs = radial_gradient("l", [(0, "#fffdf2", 1), (0.45, "#ffe9b0", 1), (1, LAMP, 1)], 0.5, 0.65, 0.7)
    return svg_doc(100, 180, '<path d="%s" fill="url(#l)"/>' % _arch(0, 100, 50, 180), defs)


def key_art():
    """A brass key, 96 × 36, its blade tip at the right edge's middle (96, 18)."""
    body = ('<circle cx="18" cy="18" r="15" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="18" cy="18" r="6" fill="%s"/>'
            '<rect x="30" y="14" width="66" height="8" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="74" y="20" width="7" height="12" fill="%s"/><rect x="86" y="20" width="6" height="9" fill="%s"/>'
            % (GOLD, GOLD_DARK, DUSK, GOLD, GOLD_DARK, GOLD_DARK, GOLD_DARK))
    return svg_doc(96, 36, body)


def tile_picture(seed, w=120, h=96):
    """A little scene for a level tile: a doorway or window of the manor in one of six moods."""
    moods = [("#4b3b6e", "#ffdf8f"), ("#2f5d62", "#bfe8d8"), ("#6e3b3b", "#ffc58f"),
             ("#3b4a72", "#d8e4ff"), ("#5a4a2f", "#ffe9a8"), ("#2f3f5a", "#a8d8ff")]
    wall, glow = moods[seed % len(moods)]
    kind = seed % 3
    body = ['<rect width="%d" height="%d" rx="12" fill="%s"/>' % (w, h, wall)]
    if kind == 0:  # arched door with light
        body.append('<path d="%s" fill="%s"/>' % (_arch(40, 80, 38, 90), glow))
        body.append('<rect x="30" y="88" width="60" height="6" fill="#00000040"/>')
    elif kind == 1:  # round window with moon
        body.append('<circle cx="60" cy="44" r="28" fill="#101829"/><circle cx="68" cy="36" r="9" fill="%s"/>'
                    '<rect x="58" y="16" width="4" height="56" fill="%s"/><rect x="32" y="42" width="56" '
                    'height="4" fill="%s"/>' % (glow, wall, wall))
    else:  # candle on a table
        body.append('<rect x="24" y="70" width="72" height="8" rx="2" fill="#00000055"/>'
                    '<rect x="54" y="42" width="12" height="28" rx="2" fill="%s"/>'
                    '<ellipse cx="60" cy="34" rx="6" ry="10" fill="%s"/>'
                    '<circle cx="60" cy="36" r="22" fill="%s" fill-opacity="0.18"/>' % (CREAM, glow, glow))
    return svg_doc(w, h, "".join(body))


def light_beam():
    """Light spilling from the open door onto the ground, 260 × 90: bright at the threshold,
    fading outwards (layers of translucent fill: the rasteriser ignores stop opacity)."""
    body = []
    for i, o in enumerate((0.16, 0.16, 0.18, 0.22)):
        t = i / 4.0
        x0, x1 = 80 - 80 * (1 - t) * 0.0, 180
        h = 90 * (1 - t * 0.55)
        spread = 80 * (1 - t * 0.5)
        body.append('<polygon points="%.1f,0 %.1f,0 %.1f,%.1f %.1f,%.1f" fill="%s" fill-opacity="%s"/>'
                    % (80 + 10 * t, 180 - 10 * t, 180 + spread, h, 80 - spread, h, LAMP, o))
    return svg_doc(260, 90, "".join(body))


def halo():
    """A soft round glow, 400 × 400, of stacked translucent discs."""
    body = "".join('<circle cx="200" cy="200" r="%d" fill="%s" fill-opacity="0.07"/>' % (r, LAMP)
                   for r in range(200, 40, -20))
    return svg_doc(400, 400, body)
