"""HUD: the frame, bar strips, lives and bombs counters, banners and the pause panel.
Positions the frame is drawn for are listed in LAYOUT.md."""
import numpy as np

import artlib as A
from artlib import art

W, H = 800, 600
# screen-pixel rectangles (x0, y0, x1, y1) the frame leaves for the live pieces
SHIELD_SLOT = (12, 140, 28, 460)
RAGE_SLOT = (772, 140, 788, 460)
WARP_SLOT = (393, 180, 407, 420)
LIVES_SLOT = (36, 10, 196, 50)
BOMBS_SLOT = (604, 10, 764, 50)
SCORE_SLOT = (560, 570, 770, 598)   # the game writes the score at pixel (570, 575)


def bar_strip(h, c_lo, c_hi, track="#0a1420", tick="#3a5a7a", segments=10):
    """100 columns; column i shows the bar i/99 full, filling from the bottom."""
    out = np.zeros((h, 100, 4))
    ys = (h - 1 - np.arange(h) + 0.5) / h           # 0 at the bottom row, 1 at the top
    lo, hi = np.array(A.hexrgb(c_lo)), np.array(A.hexrgb(c_hi))
    cap = 3 / h
    for i in range(100):
        f = i / 99.0
        col = np.zeros((h, 4))
        inside = (ys > cap) & (ys < 1 - cap)
        # empty track with segment ticks
        col[:, :3] = A.hexrgb(track)
        col[:, 3] = 0.75
        seg = np.abs(((ys - cap) / (1 - 2 * cap) * segments) % 1.0 - 0.5) > 0.46
        col[seg & inside, :3] = A.hexrgb(tick)
        filled = inside & (ys <= cap + f * (1 - 2 * cap))
        t = ys[filled][:, None]
        col[filled, :3] = lo * (1 - t) + hi * t
        col[filled, 3] = 1.0
        col[filled & seg, :3] *= 0.55
        if i > 0:   # bright leading edge
            edge = np.exp(-((ys - (cap + f * (1 - 2 * cap))) * h / 2.0) ** 2)
            col[:, :3] = col[:, :3] * (1 - edge[:, None]) + edge[:, None]
            col[:, 3] = np.maximum(col[:, 3], edge * inside)
        col[~inside, :3] = A.hexrgb("#c9d8e8")
        col[~inside, 3] = 1.0
        out[:, i] = col
    return out


@art("Assets/HUD/ShieldBar.png", "Ship health (shield) bar strip: cyan-steel, fills upward; draw in the "
     "frame's left slot (see layout). The game tints it green while the shield is up.", grid=(100, 1))
def shield_bar():
    return bar_strip(320, "#2a78c8", "#9ff6ff")


@art("Assets/HUD/WarpBar.png", "Wormhole (warp) meter strip: pale violet, fills upward; centre slot. "
     "Also the rage meter, tinted 1 0.45 0.3 1 (reads red-gold) in the right slot.", grid=(100, 1))
def warp_bar():
    return bar_strip(320, "#b78cff", "#f4ecff", track="#140a22", tick="#4a3670")


@art("Assets/HUD/BossHealth.png", "Boss health bar strip: red to orange; draw 16 x 300 turned -90 degrees "
     "so it reads left to right (both bosses).", grid=(100, 1))
def boss_bar():
    return bar_strip(300, "#c81a1a", "#ffb347", track="#1a0808", tick="#5a2020", segments=20)


def frame_svg():
    s = []
    steel = 'fill="url(#steel)" stroke="#0b1420" stroke-width="1.5"'
    # centre spine between the human (left) and alien (right) playfields
    s.append(f'<polygon points="386,0 414,0 414,150 410,160 410,440 414,450 414,600 386,600 386,450 '
             f'390,440 390,160 386,150" {steel}/>')
    s.append('<line x1="389" y1="0" x2="389" y2="600" stroke="#5ff3ff" stroke-width="1" opacity="0.6"/>')
    s.append('<line x1="411" y1="0" x2="411" y2="600" stroke="#7dff5a" stroke-width="1" opacity="0.6"/>')
    x0, y0, x1, y1 = WARP_SLOT
    s.append(f'<rect x="{x0 - 3}" y="{y0 - 3}" width="{x1 - x0 + 6}" height="{y1 - y0 + 6}" fill="#05080d" '
             f'stroke="#b78cff" stroke-width="1.5"/>')
    s.append(A.text_svg("WARP", 400, y1 + 20, 7, fill="#d8c4ff", weight=1.2, spacing=1.0))
    for slot, label, col in ((SHIELD_SLOT, "HEALTH", "#9ff6ff"), (RAGE_SLOT, "RAGE", "#ffb070")):
        x0, y0, x1, y1 = slot
        cx = (x0 + x1) / 2
        s.append(f'<polygon points="{x0 - 6},{y0 - 14} {x1 + 6},{y0 - 14} {x1 + 6},{y1 + 70} {cx},{y1 + 78} '
                 f'{x0 - 6},{y1 + 70}" {steel}/>')
        s.append(f'<rect x="{x0 - 2}" y="{y0 - 2}" width="{x1 - x0 + 4}" height="{y1 - y0 + 4}" '
                 f'fill="#05080d" stroke="{col}" stroke-width="1.2"/>')
        for k, ch in enumerate(label):   # stacked letters fit the narrow housing
            s.append(A.text_svg(ch, cx, y1 + 14 + 10 * k, 7, fill=col, weight=1.3))
    for slot, col in ((LIVES_SLOT, "#5ff3ff"), (BOMBS_SLOT, "#ffd34a")):
        x0, y0, x1, y1 = slot
        s.append(f'<polygon points="{x0 - 10},{y0 - 6} {x1 + 10},{y0 - 6} {x1 + 10},{y1 - 4} {x1 + 2},{y1 + 6} '
                 f'{x0 - 2},{y1 + 6} {x0 - 10},{y1 - 4}" {steel}/>')
        s.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#05080d" '
                 f'stroke="{col}" stroke-width="1" opacity="0.9"/>')
    x0, y0, x1, y1 = SCORE_SLOT
    s.append(f'<polygon points="{x0 - 8},{y1 + 4} {x0 + 6},{y0 - 6} {x1 + 10},{y0 - 6} {x1 + 10},{y1 + 4}" {steel}/>')
    s.append(f'<rect x="{x0 + 4}" y="{y0}" width="{x1 - x0 - 4}" height="{y1 - y0}" fill="#05080d" '
             f'stroke="{A.GOLD}" stroke-width="1" opacity="0.9"/>')
    # corner brackets of both playfields
    for x, d in ((0, 1), (800, -1)):
        for y, e in ((0, 1), (600, -1)):
            s.append(f'<polyline points="{x + d * 4},{y + e * 70} {x + d * 4},{y + e * 4} {x + d * 34},{y + e * 4}" '
                     f'fill="none" stroke="#8fb3d9" stroke-width="3"/>')
    return "".join(s)


@art("Assets/HUD/HUD.png", "HUD frame for the whole 800 x 600 screen: centre spine between the "
     "playfields, bar housings and counter panels (see layout); mostly transparent.")
def hud_frame():
    defs = A.soft_filter(2) + A.linear("steel", [(0, "#2d4560", 1), (0.5, "#6f93b8", 1), (1, "#1d2e42", 1)])
    return A.render_svg(W, H, frame_svg(), defs)


def mini_ship(x, y, s, col="#9fdcff"):
    pts = [(0, -1), (0.3, -0.1), (1, 0.5), (1, 0.8), (0.25, 0.6), (0, 0.9)]
    pts = pts + [(-px, py) for px, py in reversed(pts[1:-1])]
    return f'<polygon points="{A.poly(pts, x, y, s)}" fill="{col}" stroke="#0b1420" stroke-width="1"/>'


@art("Assets/HUD/Lives.png", "Lives counter, 5 cells in one column: cell c shows 5 - c ships "
     "(LivesAnimation.txt holds each cell); 160 x 40 cells for the top-left panel.", grid=(1, 5))
def lives():
    body = []
    for c in range(5):
        n = 5 - c
        for k in range(5):
            cx, cy = 20 + k * 30, 40 * c + 20
            if k < n:
                body.append(f'<circle cx="{cx}" cy="{cy}" r="13" fill="#5ff3ff" opacity="0.35" filter="url(#soft)"/>')
                body.append(mini_ship(cx, cy, 12))
            else:
                body.append(mini_ship(cx, cy, 12, "#1d2e42"))
    return A.render_svg(160, 200, "".join(body), A.soft_filter(2))


LIVES_ANIM_TEXT = "5\n" + "".join(f"1000 {c}\n" for c in range(5))


def bomb_icon(cx, cy, lit):
    if not lit:
        return f'<circle cx="{cx}" cy="{cy + 2}" r="11" fill="#1d2433" stroke="#39455a" stroke-width="1.5"/>'
    return (f'<circle cx="{cx}" cy="{cy + 2}" r="14" fill="#ffd34a" opacity="0.35" filter="url(#soft)"/>'
            f'<circle cx="{cx}" cy="{cy + 2}" r="11" fill="url(#bomb)" stroke="#0b1018" stroke-width="1.5"/>'
            f'<rect x="{cx + 4}" y="{cy - 12}" width="6" height="5" fill="#c9d2dc" transform="rotate(40 {cx + 7} {cy - 9})"/>'
            f'<circle cx="{cx + 11}" cy="{cy - 14}" r="3" fill="#ffd34a"/>')


def bombs(n):
    body = A.text_svg("B", 16, 28, 14, fill="#ffd34a", weight=2.2)
    body += "".join(bomb_icon(55 + 38 * k, 20, k < n) for k in range(3))
    defs = A.soft_filter(2) + A.radial("bomb", [(0, "#ffffff", 1), (0.35, "#c9d2dc", 1), (1, "#3a4250", 1)],
                                       cx="35%", cy="30%")
    return A.render_svg(160, 40, body, defs)


for _n, _file in ((0, "Bombs0"), (1, "bombs1"), (2, "Bombs2"), (3, "Bombs3")):
    art(f"Assets/HUD/{_file}.png", f"Bomb counter showing {_n} of 3 bombs; 160 x 40, top-right panel.")(
        (lambda n: lambda: bombs(n))(_n))


def banner(text, sub, col, stripes):
    w, h = 400, 120
    s = [f'<polygon points="20,20 380,20 396,36 396,100 380,104 20,104 4,88 4,36" fill="#07090e" opacity="0.82"/>',
         f'<polygon points="20,20 380,20 396,36 396,100 380,104 20,104 4,88 4,36" fill="none" stroke="{col}" '
         f'stroke-width="3"/>']
    if stripes:
        s.append('<clipPath id="c"><rect x="4" y="20" width="392" height="12"/><rect x="4" y="92" width="392" '
                 'height="12"/></clipPath>')
        s.append('<g clip-path="url(#c)">' + "".join(
            f'<polygon points="{x},20 {x + 12},20 {x - 72},104 {x - 84},104" fill="{col}"/>'
            for x in range(0, 500, 24)) + '</g>')
    ty = 72 if sub else 76
    s.append(A.text_svg(text, 200, ty, 32 if len(text) < 10 else 24, fill="#ffffff", glow=col, weight=4.2))
    if sub:
        s.append(A.text_svg(sub, 200, 92, 10, fill=col, weight=1.6))
    return A.render_svg(w, h, "".join(s), A.soft_filter(4))


@art("Assets/HUD/Warning.png", "WARNING banner, red hazard stripes; 400 x 120, draw over the "
     "player's half (it pulses in game).")
def warning():
    return banner("WARNING", "", "#ff3030", True)


@art("Assets/HUD/HostilesDetected.png", "HOSTILES DETECTED banner (follows the warning); amber.")
def hostiles():
    return banner("HOSTILES DETECTED", "", "#ffb347", True)


@art("Assets/HUD/Escape.png", "ESCAPE banner (follows the warning on the last leg): green, 'reach the "
     "wormhole'.")
def escape():
    return banner("ESCAPE!", "REACH THE WORMHOLE", "#7dff5a", False)


@art("Assets/HUD/HealthDamageGlow.png", "Low-health warning: a thin red frame along the screen edges "
     "with brighter corner brackets, clear everywhere else (the engine pulses its alpha); "
     "800 x 600, draw over the whole screen.")
def damage_glow():
    # Thin on purpose: the player needs the playfield most when health is low.
    yy, xx = np.mgrid[0:600, 0:800]
    d = np.minimum(np.minimum(xx + 0.5, 800 - xx - 0.5), np.minimum(yy + 0.5, 600 - yy - 0.5))
    a = np.clip(1 - (d - 4) / 10, 0, 1) ** 1.5
    corner = (np.minimum(xx, 799 - xx) < 90) & (np.minimum(yy, 599 - yy) < 90)
    a = np.maximum(a, np.where(corner, np.clip(1 - (d - 8) / 6, 0, 1), 0))
    a = np.where(a > 0.09, a, 0)
    out = np.zeros((600, 800, 4))
    out[..., 0] = 1.0
    out[..., 1] = 0.15 + 0.35 * (1 - a)
    out[..., 2] = 0.1
    out[..., 3] = a
    return out


CONTROLS = [("MOVE", "W A S D / ARROWS", "LEFT STICK"),
            ("FIRE", "SPACE  C  ,", "A / RT"),
            ("RAGE FIRE", "Z  .", "B"),
            ("BOMB", "X  /", "Y"),
            ("MINI WORMHOLE", "M (HOLD)", "X (HOLD)"),
            ("PAUSE", "ESC", "START")]


def controls_table(x, y, w, row_h, size):
    s = [A.text_svg("ACTION", x + 10, y, size, fill="#8fb3d9", anchor="start", weight=1.6),
         A.text_svg("KEYBOARD", x + w * 0.36, y, size, fill="#8fb3d9", anchor="start", weight=1.6),
         A.text_svg("GAMEPAD", x + w * 0.72, y, size, fill="#8fb3d9", anchor="start", weight=1.6)]
    for i, (act, key, pad) in enumerate(CONTROLS):
        yy = y + (i + 1) * row_h
        s.append(f'<rect x="{x}" y="{yy - size - 6}" width="{w}" height="{row_h - 4}" fill="#1d2e42" '
                 f'opacity="{0.6 if i % 2 == 0 else 0.3}"/>')
        s.append(A.text_svg(act, x + 10, yy, size, fill="#ffffff", anchor="start", weight=1.7))
        s.append(A.text_svg(key, x + w * 0.36, yy, size, fill=A.CYAN, anchor="start", weight=1.7))
        s.append(A.text_svg(pad, x + w * 0.72, yy, size, fill=A.GOLD, anchor="start", weight=1.7))
    return "".join(s)


@art("Assets/HUD/PauseScreenControls.png", "Pause panel listing the controls (keyboard and gamepad); "
     "520 x 300, draw behind the pause buttons or beside them.")
def pause_controls():
    body = ('<polygon points="16,0 504,0 520,16 520,284 504,300 16,300 0,284 0,16" fill="#07090e" opacity="0.88" '
            'stroke="#8fb3d9" stroke-width="3"/>' +
            A.text_svg("CONTROLS", 260, 40, 20, fill="#ffffff", glow=A.CYAN, weight=3) +
            controls_table(24, 78, 472, 34, 11))
    return A.render_svg(520, 300, body, A.soft_filter(3))

