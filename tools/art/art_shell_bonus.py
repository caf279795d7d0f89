"""The level bonus popup `levelBonus` of the level page: a parchment card over the veil with the
heading, the message, the bonus in a gold burst, the balance pill, the claim button, the
ribbon `watchAD` with its twinkle `mv`, and the coin animation `coinA` (28 frames: still on 1,
coins flying from the bonus into the balance on 2 to 28)."""

from art_lib import CREAM, GOLD, GOLD_DARK, INK, LAMP, NIGHT, TEAL, TEAL_DARK, C, S, T, alpha, circle, rrect, star, style
from art_widgets import card, coin, dimmer, paged_button

W, H = 600, 420
X, Y = (1024 - W) // 2, (600 - H) // 2 - 6
COIN_FRAMES = 28
BONUS_COIN = (X + 196, Y + 152, 84)   # the big coin beside the amount: x, y, diameter
PILL = (X + 215, Y + 252, 170, 52)    # the balance pill: x, y, w, h


def _burst(cx, cy):
    """Soft rays of light behind the bonus coin."""
    rays = [star(cx, cy, 74, 30, 8, alpha(LAMP, 0.45), turn=0.2), star(cx, cy, 58, 26, 8, alpha(LAMP, 0.55))]
    return [circle(cx, cy, 60, alpha(LAMP, 0.25))] + rays


def _twinkle(pkg):
    """mv: a star that twinkles while the bonus waits; frame 1 is its still pose."""
    art = pkg.cls("ShellBonusTwinkleStar", [S([star(0, 0, 13, 4, 4, CREAM)])], mouse_children=False)
    keys = [{"frame": 1, "scaleX": 1, "scaleY": 1, "alpha": 1},
            {"frame": 12, "scaleX": 0.55, "scaleY": 0.55, "alpha": 0.55, "ease": "quadInOut"},
            {"frame": 24, "scaleX": 1, "scaleY": 1, "alpha": 1}]
    return pkg.cls("ShellBonusTwinkle", [C(art, "star", keys=keys, to=24)], frames=24,
                   mouse_enabled=False, mouse_children=False, comment="mv of watchAD: twinkles; code stills it on frame 1.")


def _ribbon(pkg):
    """watchAD: a teal ribbon on the card's top left corner; it has no action."""
    w, h = 230, 46
    face = [rrect(0, 6, w, h, 14, TEAL_DARK), rrect(0, 0, w, h, 14, TEAL, alpha(CREAM, 0.85), 3)]
    text = pkg.text("levelbonus.watchad", style(20, CREAM, "center", True, False, w - 56), pkg.lt_nt())
    return pkg.cls("ShellBonusRibbon", [S(face, "face"), C(_twinkle(pkg), "mv", 26, h / 2),
                                        C(text, "txt", 44, 10)],
                   mouse_enabled=False, mouse_children=False, comment=_ribbon.__doc__)


def _coin_animation(pkg):
    """coinA: five coins leave the bonus coin one after another, swing out to the left and into the balance
    pill's coin; the pill's coin flashes as they land. Frame 1 shows nothing."""
    flyer = pkg.cls("ShellBonusFlyingCoin", [S(coin(-18, -18, 36))], mouse_children=False)
    flash = pkg.cls("ShellBonusFlash", [S([circle(0, 0, 30, alpha(LAMP, 0.5)), star(0, 0, 34, 8, 4, alpha(CREAM, 0.9))])],
                    mouse_children=False)
    bx, by, bd = BONUS_COIN
    sx, sy = bx + bd / 2, by + bd / 2
    ex, ey = PILL[0] + 26, PILL[1] + 26
    parts = []
    for i in range(5):
        start = 2 + i * 3
        land = start + 12
        mid = (start + land) // 2
        keys = [{"frame": start, "x": sx, "y": sy, "alpha": 1, "scaleX": 1.2, "scaleY": 1.2},
                {"frame": mid, "x": min(sx, ex) - 92 + i * 14, "y": (sy + ey) / 2 - 12, "scaleX": 1, "scaleY": 1,
                 "ease": "quadIn"},
                {"frame": land, "x": ex, "y": ey, "alpha": 1, "scaleX": 0.7, "scaleY": 0.7},
                {"frame": land + 1, "x": ex, "y": ey, "alpha": 0}]
        parts.append(C(flyer, "coin%d" % (i + 1), frm=start, to=min(land + 1, COIN_FRAMES), keys=keys))
    flash_keys = [{"frame": 14, "x": ex, "y": ey, "alpha": 0, "scaleX": 0.4, "scaleY": 0.4},
                  {"frame": 20, "x": ex, "y": ey, "alpha": 1, "scaleX": 1.1, "scaleY": 1.1},
                  {"frame": COIN_FRAMES, "x": ex, "y": ey, "alpha": 0, "scaleX": 1.5, "scaleY": 1.5}]
    parts.append(C(flash, "flash", frm=14, to=COIN_FRAMES, keys=flash_keys))
    return pkg.cls("ShellBonusCoins", parts, frames=COIN_FRAMES, behaviour="ShellStatic", auto_play=False,
                   comment=_coin_animation.__doc__ + " Code plays it from 2; it reports its end on 28.")


def level_bonus(pkg):
    bx, by, bd = BONUS_COIN
    px, py, pw, ph = PILL
    amount = style(60, GOLD_DARK, "left", True, False, 190)
    balance = style(28, CREAM, "left", True, False, pw - 62)
    parts = [
        S(dimmer(), "dim"), S(card(W, H), "card", X, Y),
        C(pkg.text("levelbonus.lvl_txt", style(36, INK, "center", True, False, W - 80)), "lvl_txt", X + 40, Y + 34),
        C(pkg.text("levelbonus.msg", style(22, INK, "center", False, True, W - 100, 64)), "msg", X + 50, Y + 86),
        S(_burst(bx + bd / 2, by + bd / 2), "burst"),
        S(coin(bx, by, bd), "coin"),
        S([rrect(bx + bd + 14, by + 40, 26, 8, 3, GOLD_DARK), rrect(bx + bd + 23, by + 31, 8, 26, 3, GOLD_DARK)], "plus"),
        T("5", amount, "bhh", bx + bd + 48, by + 4),
        S([rrect(px, py, pw, ph, ph / 2, alpha(NIGHT, 0.85), alpha(GOLD, 0.8), 3)] + coin(px + 8, py + 8, ph - 16),
          "pill"),
        T("50", balance, "txtCoins", px + 54, py + 6),
        C(paged_button(pkg, "ShellBonusClaimButton", 260, 76, "levelbonus.claim", "gold", 30),
          "claim", X + (W - 260) / 2, Y + 322),
        C(_ribbon(pkg), "watchAD", X - 18, Y - 22),
        C(_coin_animation(pkg), "coinA"),
    ]
    return pkg.cls("ShellLevelBonus", parts, behaviour="ShellHiddenPiece",
                   comment="levelBonus: the level's bonus over the level-complete screen; hidden until offered.")
