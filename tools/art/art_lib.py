"""Building blocks of the game's interface art: the palette, shapes, text styles, placements,
buttons and the package writer. Every UI package script builds on these, so that all screens
share one look (docs/art.md)."""

import json
import math
import os

# The palette: a stormy night outside the manor, lamplight inside.
NIGHT = "#172033"      # deepest background
DUSK = "#243150"       # cards and panels on the dark background
STONE = "#3b4a72"      # quiet surfaces, secondary buttons
MIST = "#8fa3c9"       # dim text on dark, outlines
PARCHMENT = "#f6eedb"  # dialog faces
SAND = "#e3d5b5"       # dialog inner panels, disabled faces
INK = "#2a2433"        # text on light faces
CREAM = "#fff7e6"      # text on dark faces
GOLD = "#f2b544"       # the main action
GOLD_DARK = "#b57d1e"
TEAL = "#36a597"       # earning, continuing
TEAL_DARK = "#22706a"
CORAL = "#e0604f"      # closing, leaving, badges
CORAL_DARK = "#a03c30"
LAMP = "#ffdf8f"       # light, glow
SHADE = "#0b1020"      # dimming behind dialogs (with alpha)

TONES = {
    "gold": (GOLD, GOLD_DARK, INK),
    "teal": (TEAL, TEAL_DARK, CREAM),
    "coral": (CORAL, CORAL_DARK, CREAM),
    "stone": (STONE, "#26314f", CREAM),
    "parchment": (PARCHMENT, SAND, INK),
}

STAGE_W, STAGE_H = 1024, 600
MIN_TOUCH = 64  # smallest side of anything a finger must hit


# ---------------------------------------------------------------- shapes

def _paint(p, fill, stroke, width):
    if fill:
        p["fill"] = fill
    if stroke:
        p["stroke"] = stroke
        p["strokeWidth"] = width
    return p


def rect(x, y, w, h, fill=None, stroke=None, width=1):
    return _paint({"type": "rect", "x": x, "y": y, "width": w, "height": h}, fill, stroke, width)


def rrect(x, y, w, h, r, fill=None, stroke=None, width=1):
    return _paint({"type": "roundRect", "x": x, "y": y, "width": w, "height": h, "radius": r},
                  fill, stroke, width)


def ellipse(x, y, w, h, fill=None, stroke=None, width=1):
    return _paint({"type": "ellipse", "x": x, "y": y, "width": w, "height": h}, fill, stroke, width)


def circle(cx, cy, r, fill=None, stroke=None, width=1):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill, stroke, width)


def polygon(points, fill=None, stroke=None, width=1):
    pts = [[round(x, 2), round(y, 2)] for x, y in points]
    return _paint({"type": "polygon", "points": pts}, fill, stroke, width)


def star(cx, cy, outer, inner, points=4, fill=LAMP, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points + turn - math.pi / 2
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts, fill)


def ring_dots(cx, cy, radius, dot, count, color):
    """Dots round a circle, fading from full to faint: one frame of a spinner."""
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count - math.pi / 2
        alpha = int(255 * (0.25 + 0.75 * i / (count - 1)))
        out.append(circle(cx + radius * math.cos(a), cy + radius * math.sin(a), dot,
                          "%s%02x" % (color, alpha)))
    return out


def alpha(color, a):
    """A palette colour with alpha 0..1 as #rrggbbaa."""
    return "%s%02x" % (color, int(round(a * 255)))


# ---------------------------------------------------------------- text

def style(size=24, color=INK, align="center", bold=False, wrap=True, width=200, height=None):
    h = height if height is not None else round(size * 1.45 + 4)
    return {"size": size, "color": color, "align": align, "bold": bold, "wrap": wrap,
            "width": width, "height": h}


def label_top(box_h, size, lines=1):
    """Top of a text box that centres `lines` lines of `size` in a face `box_h` high."""
    return round((box_h - (size * 1.25 * lines)) / 2)


# ---------------------------------------------------------------- placements

def keyed(x=0, y=0, keys=None):
    if keys:
        return keys
    return [{"x": x, "y": y}]


def place(content, name="", x=0, y=0, frm=None, to=None, keys=None, **extra):
    p = {}
    if name:
        p["name"] = name
    if frm is not None:
        p["from"] = frm
    if to is not None:
        p["to"] = to
    p.update(content)
    p["keys"] = keyed(x, y, keys)
    for k, v in extra.items():
        p[k] = v
    return p


def C(cls, name="", x=0, y=0, **kw):
    return place({"class": cls}, name, x, y, **kw)


def S(prims, name="", x=0, y=0, **kw):
    return place({"shape": prims if isinstance(prims, list) else [prims]}, name, x, y, **kw)


def T(value, st, name="", x=0, y=0, lang="en", **kw):
    return place({"text": {"value": value, "lang": lang, "style": st}}, name, x, y, **kw)


def I(src, name="", x=0, y=0, w=None, h=None, **kw):
    image = {"src": src}
    if w is not None:
        image["width"] = w
    if h is not None:
        image["height"] = h
    return place({"image": image}, name, x, y, **kw)


# ---------------------------------------------------------------- packages

class Package:
    """One package folder: its classes, its translated texts and its SVG images.

    `family` chooses the behaviours of its translated text clips: "Shell" clips read the shell's
    language, "Kit" clips (the kit and the panels) the bridge's."""

    def __init__(self, name, table, family="Kit", place="bundle", comment=""):
        self.name = name
        self.table = table
        self.family = family
        self.place_ = place
        self.comment = comment
        self.classes = {}
        self.images = {}
        self.text_classes = {}
        self.missing = {}

    # Behaviours of translated text clips.
    def lt(self):
        return self.family + "LanguageText"

    def lt_nt(self):
        return self.family + "LanguageTextNoTouch"

    def lt_nts(self):
        # The shell has no "self only" variant: its labels ignore touches as a whole.
        return "KitLanguageTextNoTouchSelf" if self.family == "Kit" else self.lt_nt()

    def cls(self, name, placements, frames=1, labels=None, behaviour=None, auto_play=None,
            mouse_enabled=None, mouse_children=None, comment=None):
        if name in self.classes:
            raise ValueError("%s: class %s defined twice" % (self.name, name))
        c = {}
        if comment:
            c["_comment"] = comment
        if frames != 1:
            c["frames"] = frames
        if labels:
            c["labels"] = labels
        if behaviour:
            c["behaviour"] = behaviour
        if auto_play is not None:
            c["autoPlay"] = auto_play
        if mouse_enabled is not None:
            c["mouseEnabled"] = mouse_enabled
        if mouse_children is not None:
            c["mouseChildren"] = mouse_children
        c["placements"] = placements
        self.classes[name] = c
        return name

    def text(self, key, st, behaviour=None, name=None):
        """The translated text class of `key` in style `st`; one class per key, style and
        behaviour. A key the table lacks is noted in missing_texts.json and left out."""
        behaviour = behaviour or self.lt()
        if key not in self.table["texts"]:
            self.missing.setdefault(key, None)
        sig = (key, json.dumps(st, sort_keys=True), behaviour)
        if sig in self.text_classes:
            return self.text_classes[sig]
        if name is None:
            base = "%s.%s" % (self.name, key)
            name = base
            n = 2
            while name in self.classes:
                name = "%s.v%d" % (base, n)
                n += 1
        c = {"text": key, "style": st, "behaviour": behaviour}
        if behaviour.endswith("NoTouch"):
            c["mouseEnabled"] = False
            c["mouseChildren"] = False
        elif behaviour.endswith("NoTouchSelf"):
            c["mouseEnabled"] = False
        self.classes[name] = c
        self.text_classes[sig] = name
        return name

    def has_text(self, key):
        return key in self.table["texts"]

    def image(self, file_name, svg):
        path = "images/" + file_name
        self.images[path] = svg
        return path

    def manifest(self, sounds=None):
        m = {}
        if self.comment:
            m["_comment"] = self.comment
        m["_generated"] = "Made by tools/art/make_ui_packages.py: change the script, not this file."
        m["name"] = self.name
        m["format"] = 1
        m["place"] = self.place_
        m["classes"] = {k: self.classes[k] for k in sorted(self.classes)}
        if sounds:
            m["sounds"] = sounds
        return m

    def write(self, assets_dir):
        folder = os.path.join(assets_dir, self.name)
        images = os.path.join(folder, "images")
        os.makedirs(folder, exist_ok=True)
        if os.path.isdir(images):
            for old in os.listdir(images):
                if old.endswith(".svg") and "images/" + old not in self.images:
                    os.remove(os.path.join(images, old))
        if self.images:
            os.makedirs(images, exist_ok=True)
        for path, svg in sorted(self.images.items()):
            with open(os.path.join(folder, path), "w", encoding="utf-8") as f:
                f.write(svg)
        with open(os.path.join(folder, "package.json"), "w", encoding="utf-8") as f:
            json.dump(self.manifest(package_sounds(folder)), f, ensure_ascii=False, indent=1)
            f.write("\n")


def package_sounds(folder):
    """The sounds a package folder holds: sounds/<SoundClassName>.ogg (or .wav), each a sound
    named after the file (tools/sound/make_sounds.py makes them)."""
    sounds_dir = os.path.join(folder, "sounds")
    if not os.path.isdir(sounds_dir):
        return {}
    return {os.path.splitext(f)[0]: "sounds/" + f for f in sorted(os.listdir(sounds_dir))
            if f.endswith((".ogg", ".wav"))}


def languages(table):
    return [l["label"] for l in table["languages"]]


def lang_tags(table):
    return {l["label"]: l["lang"] for l in table["languages"]}


# ---------------------------------------------------------------- SVG

def svg_doc(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, body))


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, x1, y1, x2, y2, s))


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s)
