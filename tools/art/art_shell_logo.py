"""The game's logo: the emblem (the manor door opening on lamplight, a key turning in its lock)
with the wordmark "Quorvane"; the 80-frame logo animation JRV, the title picture of the
start-up screens and the preloader's loading look."""

from art_images import door_leaf, door_light, emblem_frame, halo, key_art, light_beam
from art_lib import CREAM, GOLD, LAMP, C, I, S, T, alpha, polygon, rect, rrect, star, style
from art_widgets import spinner

WORDMARK = "Quorvane"  # the game's name: the same in every language
LOGO_FRAMES = 80


def _emblem_images(pkg):
    return {
        "frame": pkg.image("emblem_frame.svg", emblem_frame()),
        "leaf": pkg.image("door_leaf.svg", door_leaf()),
        "light": pkg.image("door_light.svg", door_light()),
        "key": pkg.image("key.svg", key_art()),
        "beam": pkg.image("light_beam.svg", light_beam()),
        "halo": pkg.image("halo.svg", halo()),
    }


def _parts(pkg):
    img = _emblem_images(pkg)
    leaf = pkg.cls("LogoDoorLeaf", [I(img["leaf"], "art")], mouse_children=False,
                   comment="The door; its origin is the hinge, so scaleX swings it open.")
    key = pkg.cls("LogoKey", [I(img["key"], "art", -96, -18)], mouse_children=False,
                  comment="The key; its origin is the blade's tip, where it turns in the lock.")
    spark = pkg.cls("LogoSpark", [S(star(0, 0, 11, 3.5, 4, LAMP))], mouse_children=False)
    flourish = pkg.cls("LogoFlourish", [S([rect(-150, -2, 300, 4, GOLD),
                                           polygon([(-166, 0), (-156, -7), (-146, 0), (-156, 7)], GOLD),
                                           polygon([(166, 0), (156, -7), (146, 0), (156, 7)], GOLD)])],
                       mouse_children=False)
    return img, leaf, key, spark, flourish


def _wordmark_style(size):
    return style(size, CREAM, "center", True, False, 760)


def build_logo(pkg):
    """JRV: rests on frame 1 (the closed door); frames 2 to 80 play the animation: the key
    slides into the lock and turns, the door swings open on lamplight that spills out, sparks,
    the wordmark rises into place and the light breathes until frame 80."""
    img, leaf, key, spark, flourish = _parts(pkg)
    cx, cy = 512, 230
    ex, ey = cx - 130, cy - 130
    kx, ky = ex + 160, ey + 140  # the keyhole
    glow = {"color": LAMP, "blurX": 24, "blurY": 24, "strength": 2}
    p = [
        I(img["halo"], "halo", keys=[{"frame": 1, "x": cx - 200, "y": cy - 200, "alpha": 0},
                                     {"frame": 30, "ease": "quadOut"},
                                     {"frame": 50, "alpha": 1, "ease": "quadInOut"},
                                     {"frame": 65, "alpha": 0.6, "ease": "quadInOut"},
                                     {"frame": 80, "alpha": 1}]),
        I(img["beam"], "beam", keys=[{"frame": 1, "x": ex, "y": ey + 222, "alpha": 0},
                                     {"frame": 30, "ease": "quadOut"}, {"frame": 48, "alpha": 1}]),
        I(img["frame"], "emblem", ex, ey),
        I(img["light"], "light", keys=[{"frame": 1, "x": ex + 80, "y": ey + 40, "alpha": 0},
                                       {"frame": 27, "alpha": 0, "ease": "quadOut"},
                                       {"frame": 42, "alpha": 1}], glow=glow),
        C(leaf, "door", keys=[{"frame": 1, "x": ex + 80, "y": ey + 40},
                              {"frame": 27, "scaleX": 1, "ease": "quadInOut"},
                              {"frame": 45, "scaleX": 0.12}]),
        C(key, "key", keys=[{"frame": 1, "x": kx - 150, "y": ky, "alpha": 0},
                            {"frame": 2, "ease": "quadOut"},
                            {"frame": 14, "x": kx, "alpha": 1},
                            {"frame": 16, "rotation": 0, "ease": "quadInOut"},
                            {"frame": 25, "rotation": -90},
                            {"frame": 27, "alpha": 1},
                            {"frame": 31, "alpha": 0}]),
    ]
    sparks = [(ex + 20, ey + 60, 44), (ex + 238, ey + 84, 48), (ex + 36, ey + 206, 52),
              (ex + 226, ey + 214, 56), (ex + 130, ey - 18, 60)]
    for i, (sx, sy, start) in enumerate(sparks):
        p.append(C(spark, "spark%d" % (i + 1), keys=[
            {"frame": 1, "x": sx, "y": sy, "scaleX": 0, "scaleY": 0, "alpha": 0},
            {"frame": start, "ease": "quadOut"},
            {"frame": start + 6, "scaleX": 1.2, "scaleY": 1.2, "alpha": 1, "rotation": 45, "ease": "quadIn"},
            {"frame": start + 16, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0, "rotation": 90}]))
    p.append(T(WORDMARK, _wordmark_style(78), "wordmark", keys=[
        {"frame": 1, "x": cx - 380, "y": 412, "alpha": 0},
        {"frame": 40, "ease": "expoOut"},
        {"frame": 58, "y": 386, "alpha": 1}]))
    p.append(C(flourish, "flourish", keys=[
        {"frame": 1, "x": cx, "y": 500, "scaleX": 0, "alpha": 0},
        {"frame": 50, "alpha": 1, "ease": "quadOut"},
        {"frame": 64, "scaleX": 1}]))
    return pkg.cls("ShellLogo", p, frames=LOGO_FRAMES, behaviour="JRVLogo", auto_play=False,
                   mouse_children=False,
                   comment="The logo animation: rests on frame 1, plays 2 to 80; code sends the shell on at 80.")


def build_title_picture(pkg, img, leaf, flourish):
    """The logo's last pose, still: the open door, the light, the wordmark."""
    cx, cy = 512, 196
    ex, ey = cx - 130, cy - 130
    glow = {"color": LAMP, "blurX": 20, "blurY": 20, "strength": 2}
    p = [I(img["halo"], "halo", cx - 200, cy - 200), I(img["beam"], "beam", ex, ey + 222),
         I(img["frame"], "emblem", ex, ey),
         I(img["light"], "light", ex + 80, ey + 40, glow=glow),
         C(leaf, "door", keys=[{"x": ex + 80, "y": ey + 40, "scaleX": 0.12}]),
         T(WORDMARK, _wordmark_style(70), "wordmark", cx - 380, 336),
         C(flourish, "flourish", cx, 446)]
    return pkg.cls("ShellTitlePicture", p, mouse_children=False,
                   comment="title_pic: the game's title art on the start-up screens.")


def build_loading(pkg):
    """The preloader's loading look: the translated 'Loading…' over a lamp-coloured runner."""
    runner = pkg.cls("ShellLoadingRunner", [S(rrect(0, 0, 80, 14, 7, LAMP), glow={
        "color": LAMP, "blurX": 10, "blurY": 10, "strength": 1})], mouse_children=False)
    st = style(26, CREAM, "center", True, False, 400)
    p = [C(pkg.text("preloader.loading", st, pkg.lt_nt()), "txt", -200, 0),
         S(rrect(-150, 50, 300, 14, 7, alpha("#ffffff", 0.16))),
         C(runner, "runner", keys=[{"frame": 1, "x": -150, "y": 50, "ease": "quadInOut"},
                                   {"frame": 16, "x": 70, "ease": "quadInOut"},
                                   {"frame": 32, "x": -150}])]
    return pkg.cls("ShellLoading", p, frames=32, mouse_children=False,
                   comment="Loops by itself while the panel packages load.")


def build_wait_spinner(pkg):
    """pros of the re-consent wait popup: 118 frames, resting on frame 1, turning from 2 on."""
    return spinner(pkg, "ShellWaitSpinner", 118, 30,
                   comment="pros: rests on frame 1; 2 to 118 turn (about 4.9 s); code then hides the popup.")


def build(pkg):
    """Adds the logo classes; returns the names the shell's timeline places."""
    logo = build_logo(pkg)
    img, leaf, flourish = (_emblem_images(pkg), "LogoDoorLeaf", "LogoFlourish")
    title = build_title_picture(pkg, img, leaf, flourish)
    return {"logo": logo, "title_pic": title, "loading": build_loading(pkg), "pros": build_wait_spinner(pkg)}
