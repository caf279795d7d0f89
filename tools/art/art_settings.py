"""The settings screen's panel settingPanels_mc (in the package languge_panel, beside the language
panel that the settings lead to): the sound switch with its marks, and the buttons to the
language screen, how to play, privacy, rating, contact, the cloud save, sign-in, ad choices and
quitting. Drawn in stage coordinates over the manor's wall."""

from art_lib import (CORAL, CREAM, DUSK, LAMP, MIST, NIGHT, STONE, TEAL, TONES, C, S, alpha, circle, label_top,
                     polygon, rect, rrect, style)
from art_widgets import card, face, icon, round_button

W, H = 840, 536
X, Y = (1024 - W) // 2, 16
BW, BH, GAP = 372, 64, 8
COLS = (X + 40, X + W - 40 - BW)


def _icon(kind, x, y, s, color):
    """Symbols only the settings need; the rest come from the shared icon set."""
    u = s / 24.0

    def P(*pts):
        return polygon([(x + px * u, y + py * u) for px, py in pts], color)

    if kind == "cloud":
        return [circle(x + 8 * u, y + 14 * u, 5 * u, color), circle(x + 13 * u, y + 10 * u, 6.5 * u, color),
                circle(x + 18 * u, y + 14 * u, 4.5 * u, color),
                rrect(x + 3 * u, y + 13 * u, 19 * u, 7 * u, 3.5 * u, color),
                polygon([(x + 10.5 * u, y + 21 * u), (x + 13.5 * u, y + 21 * u), (x + 13.5 * u, y + 17 * u),
                         (x + 16 * u, y + 17 * u), (x + 12 * u, y + 13 * u), (x + 8 * u, y + 17 * u),
                         (x + 10.5 * u, y + 17 * u)], alpha(NIGHT, 0.55))]
    if kind == "player":
        return [circle(x + 12 * u, y + 8 * u, 5 * u, color), rrect(x + 4 * u, y + 14 * u, 16 * u, 8 * u, 4 * u, color)]
    if kind == "shield":
        return [P((12, 2), (21, 5), (20, 13), (12, 22), (4, 13), (3, 5)),
                polygon([(x + 12 * u, y + 5 * u), (x + 18 * u, y + 7 * u), (x + 17.4 * u, y + 12.5 * u),
                         (x + 12 * u, y + 19 * u)], alpha(NIGHT, 0.35))]
    if kind == "exit":
        return [rrect(x + 3 * u, y + 3 * u, 10 * u, 18 * u, 1.5 * u, color),
                rect(x + 5 * u, y + 5 * u, 6 * u, 14 * u, alpha(NIGHT, 0.5)),
                P((12, 10.5), (17, 10.5), (17, 7), (22, 12), (17, 17), (17, 13.5), (12, 13.5))]
    if kind == "adchoices":
        return [rrect(x + 2 * u, y + 5 * u, 20 * u, 14 * u, 3 * u, color),
                polygon([(x + 9 * u, y + 8 * u), (x + 16 * u, y + 12 * u), (x + 9 * u, y + 16 * u)], alpha(NIGHT, 0.6))]
    return icon(kind, x, y, s, color)


def _button(pkg, name, key, kind, tone="stone", size=22, label_name="label"):
    """A settings button: one clip taking the touch as a whole, the shared face, a symbol on the
    left and the translated label."""
    _, _, ink = TONES[tone]
    isz = 36
    text_x = 16 + isz + 8
    parts = [S(face(BW, BH, tone), "face"), S(_icon(kind, 16, (BH - isz) / 2 + 2, isz, ink), "icon"),
             C(pkg.text(key, style(size, ink, "center", True, False, BW - text_x - 14), pkg.lt_nt()), label_name,
               text_x, label_top(BH, size))]
    return pkg.cls(name, parts, mouse_children=False)


def _mute_switch(pkg):
    """btnMute: page 1 the sound off (knob left, muted speaker), page 2 on (teal, knob right)."""
    w, h = 132, 64
    off = [rrect(0, 5, w, h, h / 2, "#1b2238"), rrect(0, 0, w, h, h / 2, STONE, alpha(CREAM, 0.6), 3),
           circle(h / 2, h / 2, 24, MIST)] + icon("sound", h / 2 - 13, h / 2 - 13, 26, DUSK) + \
          [polygon([(h / 2 - 15, h / 2 + 12), (h / 2 + 12, h / 2 - 15), (h / 2 + 15, h / 2 - 12),
                    (h / 2 - 12, h / 2 + 15)], CORAL)]
    on = [rrect(0, 5, w, h, h / 2, "#22706a"), rrect(0, 0, w, h, h / 2, TEAL, CREAM, 3),
          rrect(10, 5, w - 20, 20, 10, "#ffffff2e"),
          circle(w - h / 2, h / 2, 24, CREAM)] + icon("sound", w - h / 2 - 13, h / 2 - 13, 26, "#22706a")
    return pkg.cls("SettingsMuteSwitch", [S(off, "face", frm=1, to=1), S(on, "face", frm=2, to=2)], frames=2,
                   auto_play=False, mouse_children=False,
                   comment="btnMute: page 1 the sound off, page 2 on; r1 and r2 beside it say which.")


def settings_panel(pkg):
    row0 = Y + 80
    p = [S(card(W, H, "dusk"), "card", X, Y),
         S(icon("gear", X + 40, Y + 22, 44, LAMP), "icon"),
         C(pkg.text("settings.title", style(34, CREAM, "left", True, False, 560)), "title", X + 96, Y + 24),
         # the sound row: a quiet band with the label, the switch and the mark of its state
         S([rrect(COLS[0], row0, W - 80, BH + 8, 20, alpha(NIGHT, 0.55), alpha(MIST, 0.35), 2)], "soundrow"),
         S(icon("sound", COLS[0] + 18, row0 + 18, 36, LAMP), "soundicon"),
         C(pkg.text("settings.btnmute", style(26, CREAM, "left", True, False, 250), pkg.lt_nt()), "sound",
           COLS[0] + 66, row0 + 19),
         C(_mute_switch(pkg), "btnMute", 512 - 66, row0 + 4),
         C(pkg.text("settings.r1", style(26, MIST, "left", True, False, 240), pkg.lt_nt()), "r1", 512 + 86, row0 + 19),
         C(pkg.text("settings.r2", style(26, TEAL, "left", True, False, 240), pkg.lt_nt()), "r2", 512 + 86, row0 + 19)]
    signin = _button(pkg, "SettingsSignIn", "settings.gplaylogin", "player")
    switch = _button(pkg, "SettingsSwitchAccount", "settings.switchacc", "player")
    test = _button(pkg, "SettingsAdChoices", "settings.test_btn.txt", "adchoices", label_name="txt")
    grid = [[("languageBtn", _button(pkg, "SettingsLanguage", "settings.languagebtn", "globe")),
             ("tutorial", _button(pkg, "SettingsHowToPlay", "settings.tutorial", "book"))],
            [("privacy", _button(pkg, "SettingsPrivacy", "settings.privacy", "shield")),
             ("rate_mc", _button(pkg, "SettingsRate", "settings.rate_mc", "star"))],
            [("Contact_Us", _button(pkg, "SettingsContact", "settings.contact_us", "mail")),
             ("LoadcloudSave", _button(pkg, "SettingsCloudSave", "settings.loadcloudsave", "cloud"))],
            [("gplayLogin", signin), ("test_btn", test)]]
    for r, row in enumerate(grid):
        y = row0 + (BH + 8) + 12 + r * (BH + GAP)
        for c, (name, cls) in enumerate(row):
            p.append(C(cls, name, COLS[c], y))
            if name == "gplayLogin":  # the two sign-in buttons share a place: one shows at a time
                p.append(C(switch, "switchAcc", COLS[c], y))
    quit_y = row0 + (BH + 8) + 12 + len(grid) * (BH + GAP)
    p += [C(_button(pkg, "SettingsQuit", "settings.quit_it", "exit", "coral"), "quit_it", (1024 - BW) / 2, quit_y),
          C(round_button(pkg, "SettingsCloseButton", 64, "close", "coral"), "close_btn", X + W - 48, Y - 14)]
    pkg.cls("settingPanels_mc", p, comment="The settings screen's panel; the shell wires its buttons.")
