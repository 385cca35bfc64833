"""Menus, screens, logos and the loading screen. Buttons are chamfered steel plates with
stencil lettering; full screens are 800 x 600 and opaque."""
import numpy as np
from PIL import Image

import artlib as A
from artlib import art
import items

W, H = 800, 600
DEFS = (A.soft_filter(3) + A.soft_filter(8, "wide") +
        A.linear("plate", [(0, "#22364d", 1), (0.5, "#121e2c", 1), (1, "#0a121c", 1)], 0, 0, 0, 1) +
        A.linear("fold", [(0, "#8fb3d9", 1), (0.48, "#d7e6f5", 1), (0.52, "#d9a3ff", 1), (1, "#7dff5a", 1)]))


def chamfer(x, y, w, h, c):
    return A.poly([(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c), (x + w - c, y + h),
                   (x + c, y + h), (x, y + h - c), (x, y + c)])


def plate(w, h, text, col=A.CYAN, size=None, sub=None):
    size = size or h * 0.42
    size = min(size, size * (w - 44) / A.text_width(text, size))   # long words shrink to fit
    pts = chamfer(2, 2, w - 4, h - 4, min(14, h / 3))
    body = (f'<polygon points="{pts}" fill="url(#plate)" stroke="{col}" stroke-width="2.5"/>'
            f'<polyline points="{8},{h - 9} {w * 0.3:.0f},{h - 9}" stroke="{col}" stroke-width="2" opacity="0.6"/>'
            f'<polyline points="{w * 0.7:.0f},9 {w - 8},9" stroke="{col}" stroke-width="2" opacity="0.6"/>')
    ty = h / 2 + size / 2 - (size * 0.25 if sub else 0)
    body += A.text_svg(text, w / 2, ty, size, fill="#ffffff", glow=col, weight=max(2.0, size * 0.16))
    if sub:
        body += A.text_svg(sub, w / 2, ty + size * 0.75, size * 0.42, fill=col, weight=1.5)
    return A.render_svg(w, h, body, DEFS)


BUTTONS = [
    ("StartButton", "START GAME", A.CYAN, "main menu entry"),
    ("LevelSelectButton", "LEVEL SELECT", A.CYAN, "main menu entry"),
    ("Options_Bar", "OPTIONS", A.CYAN, "main menu entry (options)"),
    ("HighScores", "HIGH SCORES", A.CYAN, "main menu entry (high-score table)"),
    ("CreditButton", "CREDITS", A.CYAN, "main menu entry"),
    ("ExitButton", "EXIT", "#ff7a5a", "main menu entry / dead screen button"),
    ("ApplyButton", "APPLY", A.ALIEN_GREEN, "options: apply resolution and full screen"),
    ("ReturnButtonPause", "RESUME", A.CYAN, "pause menu button"),
    ("RestartButton", "RESTART", A.GOLD, "pause / dead screen button"),
    ("QuitButtonPause", "MAIN MENU", "#ff7a5a", "pause and win screen button: back to the main menu"),
    ("LEVELSELECTButton", "CONTINUE", A.CYAN, "win screen button: on to the next level"),
]
for _f, _t, _c, _w in BUTTONS:
    art(f"Assets/MENUItems/{_f}.png", f"Button '{_t}', {_w}; 256 x 64, draw about 200 x 50.")(
        (lambda t, c: lambda: plate(256, 64, t, c))(_t, _c))

HEADERS = [("Settings", "SETTINGS"), ("PausedButton", "PAUSED")]
for _f, _t in HEADERS:
    art(f"Assets/MENUItems/{_f}.png", f"Heading '{_t}' (screen title plate); 400 x 80.")(
        (lambda t: lambda: plate(400, 80, t, A.STEEL_LIGHT, 34))(_t))

SECTORS = ["OUTER PICKET", "CINDER BELT", "THE FOLD", "HIVE REACH", "DUSK GATE"]
for _i, _f in enumerate(["LevelOneButton", "LevelTwoButton", "LevelThreeButton", "LevelFourButton",
                         "LevelFiveButton"]):
    art(f"Assets/MENUItems/{_f}.png", f"Level select button 'LEVEL {_i + 1}' ({SECTORS[_i].lower()}); 256 x 64.")(
        (lambda i: lambda: plate(256, 64, f"LEVEL {i + 1}", A.CYAN, 22, SECTORS[i]))(_i))

LABELS = [("SFX", "SFX VOLUME"), ("Music", "MUSIC VOLUME"), ("Resolution", "RESOLUTION"),
          ("FullScreen_Exit", "FULL SCREEN: OFF"), ("FullScreen_On", "FULL SCREEN: ON")]


def label(text, col):
    w, h = 256, 48
    body = (f'<polygon points="{chamfer(2, 6, w - 4, h - 12, 8)}" fill="#0a121c" opacity="0.8" stroke="{col}" '
            f'stroke-width="1.5"/>' + A.text_svg(text, w / 2, h / 2 + 8, 16, fill="#ffffff", glow=col, weight=2.4))
    return A.render_svg(w, h, body, DEFS)


for _f, _t in LABELS:
    _col = A.ALIEN_GREEN if _f == "FullScreen_On" else A.STEEL_LIGHT
    art(f"Assets/MENUItems/{_f}.png", f"Options label '{_t}'; 256 x 48.")(
        (lambda t, c: lambda: label(t, c))(_t, _col))


def arrow(right):
    pts = "14,8 38,24 14,40" if right else "34,8 10,24 34,40"
    body = (f'<polygon points="{chamfer(2, 2, 44, 44, 10)}" fill="url(#plate)" stroke="{A.CYAN}" stroke-width="2"/>'
            f'<polygon points="{pts}" fill="{A.CYAN}" opacity="0.6" filter="url(#soft)"/>'
            f'<polygon points="{pts}" fill="#ffffff"/>')
    return A.render_svg(48, 48, body, DEFS)


art("Assets/MENUItems/ArrowButtonRight.png", "Options arrow (increase); 48 x 48.")(lambda: arrow(True))
art("Assets/MENUItems/ArrowButtonLeft.png", "Options arrow (decrease); 48 x 48.")(lambda: arrow(False))


@art("Assets/MENUItems/SoundBar.png", "Volume slider track with 10 ticks; 256 x 24.")
def sound_bar():
    body = (f'<polygon points="{chamfer(2, 6, 252, 12, 5)}" fill="#05080d" stroke="{A.STEEL_LIGHT}" stroke-width="1.5"/>'
            + "".join(f'<rect x="{10 + i * 26}" y="9" width="3" height="6" fill="{A.CYAN}" opacity="0.8"/>'
                      for i in range(10)))
    return A.render_svg(256, 24, body, DEFS)


@art("Assets/MENUItems/SelectionBar.png", "Highlight behind the selected menu entry: cyan bracket frame "
     "with a translucent fill; 320 x 72.")
def selection_bar():
    w, h = 320, 72
    body = (f'<polygon points="{chamfer(4, 4, w - 8, h - 8, 16)}" fill="{A.CYAN}" opacity="0.16"/>'
            f'<polygon points="{chamfer(4, 4, w - 8, h - 8, 16)}" fill="none" stroke="{A.CYAN}" stroke-width="6" '
            f'opacity="0.5" filter="url(#soft)"/>'
            f'<polyline points="30,4 4,4 4,{h - 4} 30,{h - 4}" fill="none" stroke="#ffffff" stroke-width="3"/>'
            f'<polyline points="{w - 30},4 {w - 4},4 {w - 4},{h - 4} {w - 30},{h - 4}" fill="none" '
            f'stroke="#ffffff" stroke-width="3"/>')
    return A.render_svg(w, h, body, DEFS)


HAND = ('<path d="M6,2 C8,0 11,1 11,4 L11,13 C12,11 15,11 16,13 C17,11 20,11 21,14 C22,12 25,12 26,15 '
        'L26,22 C26,27 23,31 18,31 L13,31 C10,31 8,29 6,26 L2,19 C1,17 3,15 5,16 L6,18 Z" '
        'fill="#ffffff" stroke="#0b1420" stroke-width="1.6" stroke-linejoin="round"/>'
        '<path d="M11,13 L11,19 M16,13 L16,19 M21,14 L21,19" stroke="#0b1420" stroke-width="1.2" '
        'stroke-linecap="round"/>'
        '<path d="M7,3.5 C8,2.5 9.5,2.8 9.8,4.5 L9.8,12" stroke="#9ff6ff" stroke-width="1.4" fill="none" '
        'stroke-linecap="round"/>')


def hand(size):
    """Comic pointing hand, fingertip at the top left (the hotspot)."""
    s = size / 32
    return A.render_svg(size, size, f'<g transform="scale({s})">{HAND}</g>', DEFS)


@art("Assets/MENUItems/Cursor.png", "Menu pointer: comic pointing hand, fingertip at the top left "
     "(pixel 7, 1 of 64); the same art as the system cursor.")
def cursor_png():
    return hand(64)


# ---------------------------------------------------------------- backdrops
def split_space(seed=7, dim=1.0):
    """Human space on the left, alien space on the right, meeting at a glowing fold."""
    human = A.get("Assets/SpaceBackground.png")
    alien = A.get("Assets/AlienBackground.png")
    out = np.ones((H, W, 4))
    out[:, :400] = human[100:700]
    out[:, 400:] = alien[100:700]
    xs = np.arange(W)
    seam = np.exp(-((xs - 400) / 6.0) ** 2)[None, :, None]
    halo = np.exp(-((xs - 400) / 60.0) ** 2)[None, :, None]
    left = xs[None, :, None] < 400
    tint = np.where(left, np.array(A.hexrgb(A.CYAN)), np.array(A.hexrgb(A.MAGENTA)))
    out[..., :3] = np.clip(out[..., :3] * dim + halo * tint * 0.25 + seam * 0.9, 0, 1)
    return out


def level_ship():
    """Cell 0 of the ship sheet: the player's ship in level flight."""
    return A.get("Assets/MasterShip_SpriteSheet.png")[0:128, 0:128]


def vignette(img, amount=0.6):
    yy, xx = np.mgrid[0:H, 0:W]
    d = np.sqrt(((xx - W / 2) / (W / 2)) ** 2 + ((yy - H / 2) / (H / 2)) ** 2)
    img[..., :3] *= (1 - amount * np.clip(d - 0.5, 0, 1))[..., None]
    return img


def title(x, y, size, sub=None):
    s = (f'<path d="{A.text_path("DUSKFOLD", x, y, size, spacing=1.2)}" fill="none" stroke="#000000" '
         f'stroke-width="{size * 0.3:.1f}" stroke-linejoin="miter" opacity="0.6"/>'
         f'<path d="{A.text_path("DUSKFOLD", x, y, size, spacing=1.2)}" fill="none" stroke="#ffffff" '
         f'stroke-width="{size * 0.3:.1f}" stroke-linejoin="miter" opacity="0.35" filter="url(#wide)"/>'
         f'<path d="{A.text_path("DUSKFOLD", x, y, size, spacing=1.2)}" fill="none" stroke="url(#fold)" '
         f'stroke-width="{size * 0.17:.1f}" stroke-linejoin="miter" stroke-linecap="square"/>')
    if sub:
        s += A.text_svg(sub, x, y + size * 0.55, size * 0.18, fill="#c8d8e8", weight=2.0, spacing=2.4)
    return s


def layer(img, body):
    return A.over(img, A.render_svg(W, H, body, DEFS))


@art("Assets/MENUItems/MenuBackgroundCropped.png", "Main menu backdrop: human space left, alien space "
     "right, the fold glowing between, title at the top over a faint wormhole; centre panel kept "
     "calm for the entries; no ships (the menu's live ship flies over it); 800 x 600.")
def menu_background():
    img = vignette(split_space(dim=0.75))
    # entries sit at screen y 129 + 75 i (86 i on the first menu), so the panel starts high
    body = (f'<polygon points="{chamfer(240, 92, 320, 500, 24)}" fill="#05070c" opacity="0.6" '
            f'stroke="#3f5f82" stroke-width="2"/>' + title(400, 76, 54))
    # no ships here: the menu flies a live ship over this backdrop
    faint = A.get("Assets/Wormhole.png").copy()
    faint[..., 3] *= 0.35
    A.paste(img, faint, 400, 60, 1.4)
    return layer(img, body)


@art("Assets/MENUItems/StartScreen.png", "Start (title) screen: large DUSKFOLD logo over the fold, "
     "the player's ship, 'PRESS START'; 800 x 600.")
def start_screen():
    img = vignette(split_space(dim=0.9), 0.8)
    A.paste(img, A.get("Assets/Wormhole.png"), 400, 390, 1.2)
    A.paste(img, level_ship(), 400, 400, 1.3)
    body = (title(400, 230, 100, "TWO SIDES. ONE PILOT.") +
            A.text_svg("PRESS START OR ENTER", 400, 540, 22, fill="#ffffff", glow=A.CYAN, weight=3))
    return layer(img, body)


@art("Assets/MENUItems/MenuExample.jpg", "Menu preview picture (JPEG): a scene of play, human side left "
     "and alien side right under the HUD; 800 x 600.")
def menu_example():
    img = split_space(dim=1.0)
    for name, x, y, s in (("Assets/Fighter.png", 120, 120, 0.6), ("Assets/Corvette.png", 260, 180, 0.6),
                          ("Assets/Scarab.png", 560, 140, 0.6), ("Assets/Goliath.png", 680, 220, 0.7),
                          ("Assets/RateOfFirePowerUp.png", 300, 330, 0.5),
                          ("Assets/SinePowerUp.png", 540, 380, 0.5)):
        A.paste(img, A.get(name), x, y, s)
    for x, y in ((200, 330), (200, 270), (190, 210)):
        A.paste(img, A.get("Assets/PlayerBullet.png"), x, y, 0.6)
    for x, y in ((150, 250), (240, 300), (610, 300), (650, 330)):
        A.paste(img, A.get("Assets/SpaceEnemyBullet.png" if x < 400 else "Assets/AlienBullet.png"), x, y, 0.45)
    A.paste(img, A.get("Assets/MasterShip_SpriteSheet.png")[0:128, 128:256], 200, 450, 0.55)
    A.paste(img, A.get("Assets/HUD/HUD.png"), 400, 300)
    for bar, col, x, w, h in (("ShieldBar", 80, 20, 16, 320), ("WarpBar", 55, 400, 14, 240),
                              ("WarpBar", 30, 780, 16, 320)):
        strip = np.repeat(A.get(f"Assets/HUD/{bar}.png")[:, col:col + 1], w, axis=1)
        strip = np.asarray(A.to_image(strip).resize((w, h), Image.LANCZOS)).astype(np.float64) / 255
        if x == 780:
            strip[..., :3] *= np.array([1, 0.45, 0.3])
        A.paste(img, strip, x, 300)
    A.paste(img, A.get("Assets/HUD/Lives.png")[40:80], 116, 30)
    A.paste(img, A.get("Assets/HUD/Bombs2.png"), 684, 30)
    img = layer(img, A.text_svg("SCORE 12400", 572, 592, 15, fill="#ffffff", anchor="start", weight=2.4))
    img[..., 3] = 1
    return img


def studio(name, emblem, col, bg):
    img = np.ones((H, W, 4))
    img[..., :3] = A.hexrgb(bg)
    img = vignette(img, 0.7)
    body = (emblem + A.text_svg(name, 400, 430, 54, fill="#ffffff", glow=col, weight=7, spacing=2.2) +
            f'<line x1="250" y1="460" x2="550" y2="460" stroke="{col}" stroke-width="2"/>' +
            A.text_svg("GAME STUDIO", 400, 490, 14, fill=col, weight=2, spacing=3))
    return layer(img, body)


@art("Assets/MarrowbyLogo.png", "Intro logo of the studio Marrowby: ivory ring-and-M emblem on deep "
     "teal; 800 x 600.")
def marrowby():
    col = "#f2ead8"
    emblem = (f'<circle cx="400" cy="240" r="100" fill="none" stroke="{col}" stroke-width="10"/>'
              f'<circle cx="400" cy="240" r="82" fill="#0d3a40"/>'
              f'<path d="M345,290 L345,195 L400,250 L455,195 L455,290" fill="none" stroke="{col}" '
              f'stroke-width="20" stroke-linejoin="miter"/>'
              f'<circle cx="400" cy="152" r="10" fill="{col}"/><circle cx="400" cy="328" r="10" fill="{col}"/>')
    return studio("MARROWBY", emblem, col, "#0a2226")


@art("Assets/KestruneLogo.png", "Intro logo of the studio Kestrune: gold kestrel-rune emblem on "
     "midnight blue; 800 x 600.")
def kestrune():
    col = A.GOLD
    emblem = (f'<polygon points="400,130 430,230 540,200 440,262 400,340 360,262 260,200 370,230" '
              f'fill="{col}" opacity="0.3" filter="url(#wide)"/>'
              f'<polygon points="400,130 430,230 540,200 440,262 400,340 360,262 260,200 370,230" '
              f'fill="none" stroke="{col}" stroke-width="8" stroke-linejoin="miter"/>'
              f'<path d="M400,170 L400,300 M400,240 L440,200 M400,240 L440,285" stroke="#ffffff" '
              f'stroke-width="9" fill="none" stroke-linecap="square"/>')
    return studio("KESTRUNE", emblem, col, "#070b1e")


def gamepad(cx, cy, s):
    body = ('<path d="M-150,-60 C-110,-85 110,-85 150,-60 C190,-35 215,60 200,100 C188,130 150,135 125,105 '
            'L95,70 L-95,70 L-125,105 C-150,135 -188,130 -200,100 C-215,60 -190,-35 -150,-60 Z" '
            'fill="url(#padg)" stroke="#8fb3d9" stroke-width="4"/>'
            '<circle cx="-95" cy="-15" r="30" fill="#0a121c" stroke="#8fb3d9" stroke-width="3"/>'
            '<circle cx="-95" cy="-15" r="18" fill="#3f5f82"/>'
            '<circle cx="55" cy="40" r="26" fill="#0a121c" stroke="#8fb3d9" stroke-width="3"/>'
            '<circle cx="55" cy="40" r="15" fill="#3f5f82"/>'
            '<path d="M-70,25 h20 v-20 h20 v20 h20 v20 h-20 v20 h-20 v-20 h-20 Z" transform="translate(0,10)" '
            'fill="#0a121c" stroke="#8fb3d9" stroke-width="2"/>'
            '<rect x="-28" y="-40" width="22" height="10" rx="3" fill="#8fb3d9"/>'
            '<rect x="6" y="-40" width="22" height="10" rx="3" fill="#8fb3d9"/>'
            '<path d="M-150,-60 C-130,-80 -100,-85 -80,-82 L-85,-95 C-120,-95 -145,-85 -150,-60 Z" fill="#3f5f82"/>'
            '<path d="M150,-60 C130,-80 100,-85 80,-82 L85,-95 C120,-95 145,-85 150,-60 Z" fill="#3f5f82"/>')
    for bx, by, lt in ((105, -45, "Y"), (135, -15, "B"), (75, -15, "X"), (105, 15, "A")):
        body += (f'<circle cx="{bx}" cy="{by}" r="15" fill="#0a121c" stroke="#d7e6f5" stroke-width="2.5"/>' +
                 A.text_svg(lt, bx, by + 6, 12, fill="#d7e6f5", weight=2.2))
    return f'<g transform="translate({cx},{cy}) scale({s})">{body}</g>'


@art("Assets/MENUItems/xboxSplash.png", "Controller splash: a generic gamepad, 'BEST PLAYED WITH A "
     "GAMEPAD'; 800 x 600.")
def pad_splash():
    img = np.ones((H, W, 4))
    img[..., :3] = A.hexrgb("#070b14")
    img = vignette(img, 0.6)
    defs = DEFS + A.linear("padg", [(0, "#2d4560", 1), (1, "#0f1a28", 1)], 0, 0, 0, 1)
    body = (gamepad(400, 260, 1.3) +
            A.text_svg("BEST PLAYED WITH A GAMEPAD", 400, 480, 26, fill="#ffffff", glow=A.CYAN, weight=3.5) +
            A.text_svg("KEYBOARD AND MOUSE WORK TOO", 400, 520, 13, fill="#8fb3d9", weight=2))
    return A.over(img, A.render_svg(W, H, body, defs))


def panel(x, y, w, h, col=A.STEEL_LIGHT, opacity=0.85):
    return (f'<polygon points="{chamfer(x, y, w, h, 20)}" fill="#05070c" opacity="{opacity}"/>'
            f'<polygon points="{chamfer(x, y, w, h, 20)}" fill="none" stroke="{col}" stroke-width="3"/>')


@art("Assets/MENUItems/Tutorial.png", "How to play: the two playfields and the wormhole, controls, "
     "and every pick-up with its name; 800 x 600.")
def tutorial():
    img = vignette(split_space(dim=0.45), 0.5)
    from hud import controls_table
    body = (panel(20, 20, 760, 560) +
            A.text_svg("HOW TO PLAY", 400, 70, 30, fill="#ffffff", glow=A.CYAN, weight=4) +
            A.text_svg("HUMAN SIDE", 200, 112, 14, fill=A.CYAN, weight=2.2) +
            A.text_svg("ALIEN SIDE", 600, 112, 14, fill=A.ALIEN_GREEN, weight=2.2) +
            A.text_svg("FLY INTO A WORMHOLE OR HOLD M TO CROSS SIDES", 400, 140, 11, fill="#d7e6f5", weight=1.8) +
            controls_table(60, 180, 680, 30, 11) +
            A.text_svg("PICK-UPS", 400, 400, 16, fill="#ffffff", glow=A.GOLD, weight=2.4))
    names = ["EXTRA LIFE", "REGEN", "SHIELD", "FIRE RATE", "STRAIGHT", "WAVE", "RAGE", "BOMB"]
    for i, n in enumerate(names):
        body += A.text_svg(n, 85 + i * 90, 510, 9, fill="#d7e6f5", weight=1.6)
    img = layer(img, body)
    for i, k in enumerate(items.PICKUPS):
        A.paste(img, A.get(f"Assets/{k}.png"), 85 + i * 90, 455)
    return img


@art("Assets/MENUItems/HSBackGround.png", "High-score screen backdrop: framed table panel with a title "
     "and ten row stripes (names and scores are drawn by the game); 800 x 600.")
def hs_background():
    img = vignette(split_space(dim=0.55), 0.6)
    rows = "".join(f'<rect x="170" y="{150 + i * 36}" width="460" height="30" fill="#1d2e42" '
                   f'opacity="{0.55 if i % 2 == 0 else 0.3}"/>' +
                   A.text_svg(f"{i + 1}", 195, 172 + i * 36, 14, fill=A.GOLD if i < 3 else "#8fb3d9", weight=2)
                   for i in range(10))
    body = (panel(140, 40, 520, 520, A.GOLD) +
            A.text_svg("HIGH SCORES", 400, 100, 32, fill="#ffffff", glow=A.GOLD, weight=4.5) + rows)
    return layer(img, body)


CREDITS = [("DUSKFOLD", 40, "#ffffff"), ("", 20, None),
           ("A MARROWBY AND KESTRUNE GAME", 14, A.GOLD), ("", 30, None),
           ("GAME DESIGN", 12, A.CYAN), ("THE DUSKFOLD TEAM", 16, "#ffffff"), ("", 14, None),
           ("ENGINE AND TOOLS", 12, A.CYAN), ("MARROWBY ENGINEERING", 16, "#ffffff"), ("", 14, None),
           ("ART AND ANIMATION", 12, A.CYAN), ("KESTRUNE ART TEAM", 16, "#ffffff"), ("", 14, None),
           ("LEVEL DESIGN", 12, A.CYAN), ("THE DUSKFOLD TEAM", 16, "#ffffff"), ("", 14, None),
           ("SOUND AND MUSIC", 12, A.CYAN), ("MARROWBY AUDIO", 16, "#ffffff"), ("", 14, None),
           ("TESTING", 12, A.CYAN), ("EVERY PILOT WHO FELL", 16, "#ffffff"), ("", 30, None),
           ("THANK YOU FOR PLAYING", 18, A.ALIEN_GREEN)]


@art("Assets/MENUItems/CreditList.png", "Credits for the scroll view: 400 x 1200 of text on "
     "transparency; the view shows the upper half and scrolling wraps it seamlessly.")
def credit_list():
    w, h = 400, 1200
    body, y = [], 120
    for text, size, col in CREDITS:
        y += size * 1.9
        if text:
            body.append(A.text_svg(text, w / 2, y, size, fill=col, weight=max(1.8, size * 0.14),
                                   glow=col if size > 20 else None))
    body.append(f'<polyline points="60,{y + 60} 340,{y + 60}" stroke="{A.STEEL_LIGHT}" stroke-width="2"/>')
    return A.render_svg(w, h, "".join(body), DEFS)


@art("Assets/DeadBackGround.png", "Death screen: the space dims to red around a broken hull, "
     "'SHIP LOST'; lower half kept clear for the retry and menu buttons; 800 x 600.")
def dead_background():
    img = vignette(split_space(dim=0.35), 0.9)
    img[..., 0] = np.clip(img[..., 0] * 1.6 + 0.08, 0, 1)
    ship = level_ship().copy()
    ship[..., :3] *= np.array([0.6, 0.35, 0.35])
    A.paste(img, ship, 400, 260, 1.6)
    body = (A.text_svg("SHIP LOST", 400, 150, 56, fill="#ffffff", glow="#ff3030", weight=7) +
            A.text_svg("THE FOLD CLOSES BEHIND YOU", 400, 185, 13, fill="#ff9a8a", weight=2))
    return layer(img, body)


@art("Assets/WinScreen.png", "Win screen: the ship rising out of a wormhole in a burst of light, "
     "'SECTOR CLEARED'; lower half kept clear for the buttons; 800 x 600.")
def win_screen():
    img = vignette(split_space(dim=0.8), 0.5)
    A.paste(img, A.get("Assets/Wormhole.png"), 400, 270, 1.5)
    A.paste(img, A.get("Assets/AlienWormhole.png"), 400, 270, 0.9)
    A.paste(img, level_ship(), 400, 250, 1.4)
    body = A.text_svg("SECTOR CLEARED", 400, 110, 50, fill="#ffffff", glow=A.GOLD, weight=6.5)
    return layer(img, body)


PILL_X = [158 + 100 * n for n in range(6)]   # screen centres of the six loading pills, y = 550


@art("Assets/MENUItems/LoadingScreen.png", "Loading picture: title over the fold, 'LOADING', and a "
     "tray with six marks where the pills land (centres x 158..658 step 100, y 550, 110 x 42); 800 x 600.")
def loading_screen():
    img = vignette(split_space(dim=0.7), 0.8)
    sockets = (f'<polygon points="{chamfer(PILL_X[0] - 64, 521, PILL_X[-1] - PILL_X[0] + 128, 58, 18)}" '
               f'fill="#05080d" stroke="#3f5f82" stroke-width="3"/>' +
               "".join(f'<line x1="{x}" y1="524" x2="{x}" y2="530" stroke="#8fb3d9" stroke-width="2"/>'
                       f'<line x1="{x}" y1="570" x2="{x}" y2="576" stroke="#8fb3d9" stroke-width="2"/>'
                       for x in PILL_X))
    body = (title(400, 250, 90, "PREPARING BOTH SIDES OF THE FOLD") + sockets +
            A.text_svg("LOADING", 400, 505, 18, fill="#d7e6f5", weight=2.5, spacing=3))
    return layer(img, body)


@art("Assets/MENUItems/LoadingPill.png", "Loading progress pill, glowing cyan capsule; 110 x 42 "
     "(drawn at that size).")
def loading_pill():
    body = (f'<polygon points="{chamfer(3, 3, 104, 36, 13)}" fill="{A.CYAN}" opacity="0.5" filter="url(#soft)"/>'
            f'<polygon points="{chamfer(6, 6, 98, 30, 11)}" fill="url(#pill)" stroke="#ffffff" stroke-width="2"/>'
            f'<polyline points="18,12 92,12" stroke="#ffffff" stroke-width="2" opacity="0.8"/>')
    defs = DEFS + A.linear("pill", [(0, "#d8ffff", 1), (0.5, A.CYAN, 1), (1, "#1d6f9a", 1)], 0, 0, 0, 1)
    return A.render_svg(110, 42, body, defs)
