"""Ships and creatures: the player's ship sheet, human-side enemies (steel, angular,
orange hostile lights, nose down) and alien-side enemies (violet flesh, green glow)."""
import numpy as np

import artlib as A
from artlib import art

# ---------------------------------------------------------------- human craft
PLAYER = dict(dark="#1c3550", mid="#4f7fae", light="#a9cdf0", pale="#e6f3ff",
              light_col=A.CYAN, engine=A.PLAYER_GLOW, stripe=A.CYAN)
ENEMY = dict(dark="#1a1f27", mid="#4b5666", light="#8d99aa", pale="#c9d2dc",
             light_col=A.HOSTILE, engine=A.HOSTILE_HOT, stripe="#d8452a")


def craft_defs(p):
    return (A.USOFT +
            A.linear("hull", [(0, p["dark"], 1), (0.35, p["mid"], 1), (0.5, p["pale"], 1),
                              (0.65, p["mid"], 1), (1, p["dark"], 1)]) +
            A.linear("wing", [(0, p["light"], 1), (0.6, p["mid"], 1), (1, p["dark"], 1)],
                     0, 0, 0, 1) +
            A.linear("plate", [(0, p["mid"], 1), (1, p["dark"], 1)], 0, 0, 1, 1) +
            A.radial("glass", [(0, "#ffffff", 1), (0.35, A.CYAN, 1), (1, "#0b3550", 1)],
                     cx="40%", cy="35%", r="70%") +
            A.radial("redglass", [(0, "#ffe0b0", 1), (0.35, A.HOSTILE, 1), (1, "#3a0c05", 1)],
                     cx="40%", cy="35%", r="70%") +
            A.radial("eglow", [(0, "#ffffff", 1), (0.3, p["engine"], 0.9), (1, p["engine"], 0)]))


def craft(design, p):
    """Unit-space SVG of a symmetric human craft, nose at -y."""
    out = []
    # engine plumes sit under the hull
    for (x, y, r) in design.get("engines", []):
        for sx in ((x, -x) if x else (0,)):
            out.append(f'<ellipse cx="{sx}" cy="{y + r * 1.6}" rx="{r * 1.1}" ry="{r * 2.6}" '
                       f'fill="url(#eglow)"/>')
    for pts, fill in design["layers"]:
        out.append(f'<polygon points="{A.poly(A.mirror(pts))}" fill="url(#{fill})" '
                   f'stroke="{p["dark"]}" stroke-width="0.018" stroke-linejoin="miter"/>')
    for line in design.get("panels", []):
        for m in (1, -1):
            pts = " ".join(f"{x * m:.3f},{y:.3f}" for x, y in line)
            out.append(f'<polyline points="{pts}" fill="none" stroke="{p["dark"]}" '
                       f'stroke-width="0.012" opacity="0.8"/>')
    for line in design.get("stripes", []):
        for m in (1, -1):
            pts = " ".join(f"{x * m:.3f},{y:.3f}" for x, y in line)
            out.append(f'<polyline points="{pts}" fill="none" stroke="{p["stripe"]}" '
                       f'stroke-width="0.03" stroke-linecap="square"/>')
    out.append(design.get("extra", ""))
    if "cockpit" in design:
        y, rx, ry = design["cockpit"]
        glass = "glass" if p is PLAYER else "redglass"
        out.append(f'<polygon points="0,{y - ry} {rx},{y - ry * 0.2} {rx * 0.8},{y + ry} '
                   f'{-rx * 0.8},{y + ry} {-rx},{y - ry * 0.2}" fill="url(#{glass})" '
                   f'stroke="{p["dark"]}" stroke-width="0.015"/>')
    for (x, y, r) in design.get("lights", []):
        for sx in ((x, -x) if x else (0,)):
            out.append(f'<circle cx="{sx}" cy="{y}" r="{r * 2.5}" fill="{p["light_col"]}" '
                       f'opacity="0.45" filter="url(#usoft)"/>'
                       f'<circle cx="{sx}" cy="{y}" r="{r}" fill="{p["light_col"]}"/>'
                       f'<circle cx="{sx}" cy="{y}" r="{r * 0.45}" fill="#ffffff"/>')
    for (x, y, r) in design.get("engines", []):
        for sx in ((x, -x) if x else (0,)):
            out.append(f'<rect x="{sx - r}" y="{y - r * 0.5}" width="{2 * r}" height="{r}" '
                       f'fill="{p["dark"]}"/><ellipse cx="{sx}" cy="{y + r * 0.5}" rx="{r * 0.8}" '
                       f'ry="{r * 0.35}" fill="{p["engine"]}"/>')
    return "".join(out)


def render_craft(size, design, p, down, scale=0.94):
    return A.render_svg(size, size, A.unit_group(size, craft(design, p), down, scale), craft_defs(p))


PLAYER_DESIGN = dict(
    layers=[
        ([(0.2, -0.05), (0.86, 0.46), (0.9, 0.64), (0.6, 0.62), (0.24, 0.58)], "wing"),
        ([(0.14, -0.46), (0.38, -0.26), (0.37, -0.15), (0.17, -0.2)], "wing"),
        ([(0.0, -0.98), (0.11, -0.62), (0.19, -0.12), (0.28, 0.34), (0.24, 0.8), (0.08, 0.86)],
         "hull"),
    ],
    panels=[[(0.05, -0.1), (0.17, 0.1), (0.2, 0.55)], [(0.3, 0.2), (0.7, 0.5)]],
    stripes=[[(0.26, 0.02), (0.82, 0.44)]],
    cockpit=(-0.45, 0.075, 0.2),
    lights=[(0.85, 0.52, 0.035)],
    engines=[(0.14, 0.84, 0.075)],
)


def ship_cell(roll):
    """One ship frame; roll -3..3 (positive banks right: the right wing dips away)."""
    img = render_craft(128, PLAYER_DESIGN, PLAYER, False, 0.84)
    if roll == 0:
        return img
    k = abs(roll)
    near, far = 1 - 0.05 * k, 1 - 0.19 * k
    ls, rs = (near, far) if roll > 0 else (far, near)
    img = A.hstretch(img, 64.0, ls, rs)
    # light comes from above: the lifted wing catches it, the dipped wing falls into shade
    xs = (np.arange(128) - 64) / 64.0
    shade = 1 - 0.16 * k * np.clip(xs * np.sign(roll), 0, 1) + 0.06 * k * np.clip(-xs * np.sign(roll), 0, 1)
    img[..., :3] = np.clip(img[..., :3] * shade[None, :, None], 0, 1)
    return img


# cell -> roll. Right bank 1 -> 2 -> 3 (held), back 4 -> 7 -> 0; left bank 10 -> 11 -> 8/9
# (held), back 15 -> 12 -> 0. Cells 5, 6, 13, 14 are spare level-flight frames.
SHIP_ROLL = {0: 0, 1: 1, 2: 2, 3: 3, 4: 2, 5: 0, 6: 0, 7: 1,
             8: -3, 9: -3, 10: -1, 11: -2, 12: -1, 13: 0, 14: 0, 15: -2}
SHIP_ANIM = {0: (10, 0), 1: (3, 2), 2: (3, 3), 3: (8, 3), 4: (3, 7), 5: (10, 0), 6: (10, 0),
             7: (3, 0), 8: (4, 9), 9: (4, 8), 10: (3, 11), 11: (3, 8), 12: (3, 0), 13: (10, 0),
             14: (10, 0), 15: (3, 12)}   # cell: (duration, next)


@art("Assets/MasterShip_SpriteSheet.png",
     "Player ship, nose up. Cell 0 level flight; right bank 1-2-3 (3 held), return 4-7; "
     "left bank 10-11-8 (8/9 held), return 15-12; 5, 6, 13, 14 spare level frames. "
     "Animation ShipAnimootion.txt. 128 px cells; draw about 64 x 64.", grid=(4, 4))
def ship_sheet():
    sheet = A.blank(512, 512)
    cache = {}
    for c in range(16):
        r = SHIP_ROLL[c]
        if r not in cache:
            cache[r] = ship_cell(r)
        y, x = divmod(c, 4)
        sheet[y * 128:(y + 1) * 128, x * 128:(x + 1) * 128] = cache[r]
    return sheet


def anim_text(frames):
    """Animation file: count, then duration and next for each cell."""
    lines = [str(len(frames))] + [f"{d} {n}" for d, n in frames]
    return "\n".join(lines) + "\n"


SHIP_ANIM_TEXT = anim_text([SHIP_ANIM[c] for c in range(16)])


# ---------------------------------------------------------------- human enemies
@art("Assets/Fighter.png", "Human fighter, nose down; draw about 56 x 56.")
def fighter():
    design = dict(layers=[
        ([(0.15, -0.3), (0.9, 0.1), (0.92, 0.3), (0.7, 0.35), (0.2, 0.4)], "wing"),
        ([(0.7, 0.1), (0.82, -0.55), (0.88, -0.5), (0.86, 0.2)], "plate"),
        ([(0.0, -0.95), (0.16, -0.5), (0.24, 0.3), (0.16, 0.78), (0.0, 0.82)], "hull")],
        panels=[[(0.24, 0.0), (0.7, 0.2)]], stripes=[[(0.3, 0.33), (0.68, 0.3)]],
        cockpit=(-0.35, 0.07, 0.16), lights=[(0.84, -0.5, 0.04)], engines=[(0.1, 0.78, 0.07)])
    return render_craft(96, design, ENEMY, True)


@art("Assets/Scout.png", "Human scout, small and fast, nose down; draw about 40 x 40.")
def scout():
    design = dict(layers=[
        ([(0.1, 0.1), (0.55, 0.55), (0.55, 0.75), (0.12, 0.6)], "wing"),
        ([(0.0, -0.98), (0.1, -0.4), (0.14, 0.5), (0.06, 0.85)], "hull")],
        stripes=[[(0.14, 0.3), (0.5, 0.62)]], cockpit=(-0.3, 0.06, 0.14),
        lights=[(0.52, 0.7, 0.05)], engines=[(0.0, 0.85, 0.09)])
    return render_craft(80, design, ENEMY, True)


@art("Assets/Corvette.png", "Human corvette, gunboat with side pods, nose down; draw about 72 x 72.")
def corvette():
    design = dict(layers=[
        ([(0.2, -0.2), (0.5, -0.2), (0.5, 0.5), (0.2, 0.5)], "plate"),
        ([(0.45, -0.55), (0.62, -0.6), (0.72, -0.3), (0.72, 0.7), (0.45, 0.7)], "wing"),
        ([(0.0, -0.9), (0.22, -0.7), (0.28, 0.4), (0.22, 0.8), (0.0, 0.85)], "hull")],
        panels=[[(0.0, -0.2), (0.22, -0.2)], [(0.0, 0.3), (0.25, 0.3)], [(0.48, -0.1), (0.7, -0.1)]],
        stripes=[[(0.58, -0.5), (0.58, 0.6)]], cockpit=(-0.55, 0.09, 0.14),
        lights=[(0.62, -0.58, 0.05), (0.35, 0.15, 0.04)], engines=[(0.58, 0.72, 0.08), (0.0, 0.82, 0.1)])
    return render_craft(128, design, ENEMY, True)


@art("Assets/Frigate.png", "Human frigate, long hull with sponsons, nose down; draw about 96 x 96.")
def frigate():
    design = dict(layers=[
        ([(0.18, -0.3), (0.8, -0.05), (0.8, 0.25), (0.18, 0.2)], "wing"),
        ([(0.55, -0.2), (0.72, -0.2), (0.72, 0.7), (0.55, 0.7)], "plate"),
        ([(0.0, -0.98), (0.14, -0.8), (0.22, -0.3), (0.26, 0.55), (0.18, 0.85), (0.0, 0.88)], "hull")],
        panels=[[(0.0, -0.6), (0.16, -0.6)], [(0.0, 0.0), (0.24, 0.0)], [(0.0, 0.5), (0.26, 0.5)]],
        stripes=[[(0.2, 0.12), (0.78, 0.18)]],
        extra="".join(f'<circle cx="{m * 0.64}" cy="0.1" r="0.1" fill="#2a313c" stroke="#8d99aa" '
                      f'stroke-width="0.02"/><rect x="{m * 0.64 - 0.025}" y="-0.28" width="0.05" '
                      f'height="0.36" fill="#8d99aa"/>' for m in (1, -1)),
        cockpit=(-0.62, 0.07, 0.12), lights=[(0.8, 0.1, 0.045), (0.0, 0.25, 0.05)],
        engines=[(0.63, 0.72, 0.07), (0.1, 0.86, 0.08)])
    return render_craft(160, design, ENEMY, True)


@art("Assets/LandMiner.png", "Human minelayer, wide hull with a glowing mine bay, nose down; "
     "draw about 72 x 72.")
def landminer():
    design = dict(layers=[
        ([(0.3, -0.5), (0.9, -0.2), (0.9, 0.45), (0.6, 0.7), (0.3, 0.7)], "wing"),
        ([(0.0, -0.85), (0.35, -0.6), (0.42, 0.3), (0.3, 0.75), (0.0, 0.8)], "hull")],
        panels=[[(0.42, 0.0), (0.9, 0.0)], [(0.42, 0.3), (0.88, 0.3)]],
        stripes=[[(0.5, -0.3), (0.85, -0.1)]],
        extra=('<rect x="-0.22" y="0.25" width="0.44" height="0.35" fill="#2b0c06" stroke="#d8452a" '
               'stroke-width="0.03"/><rect x="-0.16" y="0.31" width="0.32" height="0.23" '
               'fill="#ff5a2a" opacity="0.8" filter="url(#ublur)"/>'),
        cockpit=(-0.5, 0.1, 0.13), lights=[(0.86, 0.4, 0.05)], engines=[(0.6, 0.7, 0.08)])
    return render_craft(128, design, ENEMY, True)


@art("Assets/Destroyer.png", "Human destroyer, heavy capital hull with turret mounts, nose down; "
     "draw about 160 x 160.")
def destroyer():
    design = dict(layers=[
        ([(0.2, -0.55), (0.62, -0.4), (0.7, 0.3), (0.45, 0.55), (0.2, 0.55)], "wing"),
        ([(0.55, -0.1), (0.78, 0.0), (0.78, 0.62), (0.55, 0.72)], "plate"),
        ([(0.0, -0.98), (0.18, -0.85), (0.28, -0.3), (0.3, 0.6), (0.2, 0.9), (0.0, 0.92)], "hull")],
        panels=[[(0.0, -0.6), (0.2, -0.6)], [(0.0, -0.2), (0.27, -0.2)], [(0.0, 0.2), (0.3, 0.2)],
                [(0.0, 0.5), (0.3, 0.5)], [(0.3, -0.1), (0.66, -0.05)], [(0.3, 0.3), (0.66, 0.3)]],
        stripes=[[(0.22, -0.5), (0.6, -0.37)], [(0.62, 0.05), (0.62, 0.55)]],
        extra="".join(f'<circle cx="{x}" cy="{y}" r="0.09" fill="#2a313c" stroke="#8d99aa" '
                      f'stroke-width="0.015"/>' for x, y in
                      ((0.45, 0.05), (-0.45, 0.05), (0.0, -0.45), (0.0, 0.4))),
        cockpit=(-0.75, 0.06, 0.1), lights=[(0.7, 0.28, 0.03), (0.15, 0.82, 0.03), (0.66, 0.6, 0.03)],
        engines=[(0.66, 0.68, 0.06), (0.12, 0.9, 0.07)])
    return render_craft(256, design, ENEMY, True)


@art("Assets/DestroyerTurret.png", "Human turret seen from above, twin barrels toward -y; "
     "draw about 32 x 32 on a destroyer mount.")
def destroyer_turret():
    p = ENEMY
    body = (f'<rect x="-0.2" y="0.1" width="0.12" height="0.85" fill="{p["light"]}" stroke="{p["dark"]}" stroke-width="0.03"/>'
            f'<rect x="0.08" y="0.1" width="0.12" height="0.85" fill="{p["light"]}" stroke="{p["dark"]}" stroke-width="0.03"/>'
            f'<rect x="-0.22" y="0.82" width="0.16" height="0.12" fill="{A.HOSTILE}"/>'
            f'<rect x="0.06" y="0.82" width="0.16" height="0.12" fill="{A.HOSTILE}"/>'
            f'<polygon points="{A.poly([(0.25, -0.6), (0.6, -0.25), (0.6, 0.25), (0.25, 0.6), (-0.25, 0.6), (-0.6, 0.25), (-0.6, -0.25), (-0.25, -0.6)])}" '
            f'fill="url(#plate)" stroke="{p["dark"]}" stroke-width="0.04"/>'
            f'<circle cx="0" cy="0" r="0.22" fill="url(#redglass)"/>')
    return A.render_svg(64, 64, A.unit_group(64, body, True), craft_defs(p))


@art("Assets/Dreadnought.png", "Human dreadnought, a diamond-shaped armoured hull (its hit box is "
     "a square turned 45 degrees); nose down; draw about 200 x 200.")
def dreadnought():
    design = dict(layers=[
        ([(0.0, -0.98), (0.98, 0.0), (0.0, 0.98)], "plate"),
        ([(0.0, -0.8), (0.78, 0.0), (0.0, 0.8)], "wing"),
        ([(0.0, -0.9), (0.16, -0.6), (0.22, 0.5), (0.12, 0.85), (0.0, 0.9)], "hull")],
        panels=[[(0.0, -0.5), (0.5, 0.0), (0.0, 0.5)], [(0.25, -0.55), (0.75, -0.05)],
                [(0.25, 0.55), (0.75, 0.05)]],
        stripes=[[(0.05, -0.9), (0.9, -0.05)]],
        extra="".join(f'<circle cx="{x}" cy="{y}" r="0.07" fill="#2a313c" stroke="#8d99aa" '
                      f'stroke-width="0.012"/>' for x, y in
                      ((0.45, 0.0), (-0.45, 0.0), (0.0, -0.3), (0.0, 0.3), (0.25, 0.25), (-0.25, 0.25))),
        cockpit=(-0.55, 0.06, 0.1), lights=[(0.95, 0.0, 0.03), (0.0, 0.0, 0.05), (0.5, 0.45, 0.03)],
        engines=[(0.0, 0.9, 0.08), (0.3, 0.7, 0.05)])
    return render_craft(384, design, ENEMY, True)


@art("Assets/HumanBossOne.png", "Human boss battleship (the dreadnought boss), nose down; "
     "draw about 300 x 300.")
def human_boss():
    design = dict(layers=[
        ([(0.25, -0.7), (0.95, -0.2), (0.95, 0.35), (0.7, 0.45), (0.3, 0.6)], "wing"),
        ([(0.7, -0.5), (0.85, -0.8), (0.92, -0.75), (0.9, -0.2)], "plate"),
        ([(0.4, 0.2), (0.62, 0.3), (0.62, 0.85), (0.4, 0.9)], "plate"),
        ([(0.0, -0.98), (0.22, -0.75), (0.34, -0.1), (0.34, 0.7), (0.2, 0.95), (0.0, 0.97)], "hull"),
        ([(0.0, -0.2), (0.14, -0.1), (0.16, 0.35), (0.0, 0.45)], "plate")],
        panels=[[(0.0, -0.6), (0.24, -0.6)], [(0.34, -0.2), (0.9, -0.1)], [(0.34, 0.1), (0.94, 0.2)],
                [(0.0, 0.6), (0.34, 0.6)], [(0.6, -0.4), (0.6, 0.4)]],
        stripes=[[(0.28, -0.62), (0.9, -0.2)], [(0.22, 0.9), (0.3, 0.7)]],
        extra="".join(f'<circle cx="{x}" cy="{y}" r="0.075" fill="#2a313c" stroke="#c9d2dc" '
                      f'stroke-width="0.012"/><rect x="{x - 0.015}" y="{y - 0.2}" width="0.03" '
                      f'height="0.2" fill="#c9d2dc"/>' for x, y in
                      ((0.5, -0.25), (-0.5, -0.25), (0.8, 0.1), (-0.8, 0.1), (0.0, -0.55))),
        cockpit=(-0.05, 0.09, 0.14),
        lights=[(0.93, 0.3, 0.03), (0.88, -0.75, 0.035), (0.5, 0.85, 0.03), (0.0, 0.65, 0.05)],
        engines=[(0.51, 0.88, 0.07), (0.12, 0.95, 0.08)])
    return render_craft(384, design, ENEMY, True)


# ---------------------------------------------------------------- alien creatures
def alien_defs():
    return (A.USOFT +
            A.radial("flesh", [(0, "#d9a3ff", 1), (0.45, "#7b3aa8", 1), (1, "#240a36", 1)],
                     cx="45%", cy="35%", r="75%") +
            A.radial("shell", [(0, "#a67fd0", 1), (0.5, "#4d2173", 1), (1, "#17061f", 1)],
                     cx="40%", cy="30%", r="80%") +
            A.radial("belly", [(0, "#d8ff9a", 1), (0.5, "#4fb83a", 1), (1, "#173d16", 1)],
                     cx="50%", cy="40%", r="70%") +
            A.radial("bio", [(0, "#ffffff", 1), (0.3, A.ALIEN_GREEN, 1), (1, A.ALIEN_GREEN, 0)]) +
            A.radial("hot", [(0, "#ffffff", 1), (0.35, A.ACID, 1), (1, "#3aff6a", 0)]))


def eye(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r * 2.2}" fill="{A.ALIEN_GREEN}" opacity="0.5" filter="url(#usoft)"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7}" fill="{A.ACID}"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.35}" ry="{r * 0.6}" fill="#0d2a0a"/>')


def spots(rng, n, box, rmax, color=A.ALIEN_GREEN):
    out = []
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmax * 0.4, rmax)
        for m in (1, -1):
            out.append(f'<circle cx="{x * m:.3f}" cy="{y:.3f}" r="{r:.3f}" fill="{color}" opacity="0.85"/>')
    return "".join(out)


def legs(pairs, color="#3b1552", width=0.05):
    out = []
    for pts in pairs:
        for m in (1, -1):
            p = " ".join(f"{x * m:.3f},{y:.3f}" for x, y in pts)
            out.append(f'<polyline points="{p}" fill="none" stroke="{color}" stroke-width="{width}" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>'
                       f'<polyline points="{p}" fill="none" stroke="#9b6bc4" stroke-width="{width * 0.35}" '
                       f'stroke-linecap="round" stroke-linejoin="round" opacity="0.7"/>')
    return "".join(out)


def blob(half, fill="flesh", sw=0.025, stroke="#1b0a26", extra=""):
    """Symmetric organic body part from its right-half outline."""
    line = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<path d="{A.sym_blob(half)}" fill="url(#{fill})"{line}{extra}/>'


def render_alien(size, body, scale=0.94, seed=0):
    img = A.render_svg(size, size, A.unit_group(size, body, True, scale), alien_defs())
    # mottled skin: fine noise breaks up the smooth gradients
    skin = A.periodic_noise(size, size, np.random.default_rng(300 + size + seed), beta=2.3)
    img[..., :3] = np.clip(img[..., :3] * (0.8 + 0.35 * skin[..., None]), 0, 1)
    return img


@art("Assets/Scarab.png", "Alien scarab, a beetle with a split glowing carapace, head down; "
     "draw about 56 x 56.")
def scarab():
    rng = np.random.default_rng(11)
    body = (legs([[(0.3, -0.2), (0.75, -0.45), (0.85, -0.7)], [(0.35, 0.1), (0.85, 0.1), (0.95, 0.3)],
                  [(0.3, 0.4), (0.7, 0.7), (0.7, 0.92)]]) +
            blob([(0.0, -0.98), (0.18, -0.9), (0.2, -0.6), (0.0, -0.55)], "flesh", 0) +
            blob([(0.0, -0.62), (0.45, -0.5), (0.6, 0.1), (0.45, 0.7), (0.0, 0.9)], "shell", 0.03, "#17061f") +
            '<path d="M0,-0.6 L0,0.9" stroke="#7dff5a" stroke-width="0.05"/>'
            '<path d="M0,-0.6 L0,0.9" stroke="#7dff5a" stroke-width="0.14" opacity="0.4" filter="url(#usoft)"/>' +
            spots(rng, 4, (0.12, -0.3, 0.4, 0.6), 0.05) +
            legs([[(0.08, -0.9), (0.16, -1.0), (0.06, -1.08)]], "#1b0a26", 0.05) +
            eye(0.1, -0.76, 0.06) + eye(-0.1, -0.76, 0.06))
    return render_alien(96, body)


@art("Assets/Goliath.png", "Alien goliath, a huge armoured beetle, head down; draw about 128 x 128.")
def goliath():
    rng = np.random.default_rng(12)
    plates = "".join(
        blob([(0.0, y - 0.12), (w, y - 0.05), (w * 1.05, y + 0.1), (0.0, y + 0.16)], "shell", 0.025, "#120416")
        for y, w in ((-0.2, 0.62), (0.1, 0.7), (0.4, 0.62), (0.66, 0.45)))
    body = (legs([[(0.4, -0.3), (0.85, -0.5), (0.95, -0.85)], [(0.5, 0.05), (0.95, 0.1), (0.98, 0.4)],
                  [(0.45, 0.4), (0.85, 0.65), (0.8, 0.95)]], width=0.08) +
            blob([(0.0, -0.95), (0.3, -0.85), (0.42, -0.55), (0.0, -0.4)], "flesh", 0) +
            legs([[(0.2, -0.85), (0.35, -0.98), (0.18, -1.05)]], "#1b0a26", 0.07) +
            blob([(0.0, -0.5), (0.6, -0.35), (0.75, 0.2), (0.5, 0.85), (0.0, 0.95)], "belly", 0,
                 extra=' opacity="0.5"') +
            plates + spots(rng, 6, (0.1, -0.3, 0.55, 0.75), 0.045) +
            eye(0.18, -0.7, 0.07) + eye(-0.18, -0.7, 0.07) + eye(0.0, -0.58, 0.05))
    return render_alien(192, body)


@art("Assets/Stalker.png", "Alien stalker, a manta-like hunter with trailing tendrils, head down; "
     "draw about 56 x 56.")
def stalker():
    rng = np.random.default_rng(13)
    tendrils = "".join(
        f'<path d="M{x:.2f},0.3 C{x * 1.2:.2f},0.6 {x * 0.6:.2f},0.75 {x * 0.9:.2f},0.98" fill="none" '
        f'stroke="#4d2173" stroke-width="0.06" stroke-linecap="round"/>'
        f'<path d="M{x:.2f},0.3 C{x * 1.2:.2f},0.6 {x * 0.6:.2f},0.75 {x * 0.9:.2f},0.98" fill="none" '
        f'stroke="{A.ALIEN_GREEN}" stroke-width="0.02" stroke-linecap="round" opacity="0.8"/>'
        for x in (-0.3, -0.12, 0.12, 0.3))
    body = (tendrils +
            blob([(0.0, -0.9), (0.35, -0.55), (0.95, -0.1), (0.55, 0.2), (0.2, 0.4), (0.0, 0.35)], "flesh", 0.025, "#1b0a26") +
            blob([(0.0, -0.75), (0.16, -0.4), (0.14, 0.2), (0.0, 0.3)], "shell", 0) +
            spots(rng, 5, (0.3, -0.35, 0.75, 0.05), 0.035) + eye(0.12, -0.55, 0.055) + eye(-0.12, -0.55, 0.055))
    return render_alien(96, body)


@art("Assets/HeadCrab2.png", "Alien head crab, a small clawed latcher, head down; draw about 44 x 44.")
def head_crab():
    rng = np.random.default_rng(14)
    body = (legs([[(0.3, -0.1), (0.75, -0.3), (0.9, 0.05)], [(0.3, 0.15), (0.8, 0.3), (0.85, 0.65)],
                  [(0.25, 0.35), (0.55, 0.7), (0.45, 0.95)]], width=0.07) +
            legs([[(0.25, -0.35), (0.55, -0.7), (0.3, -0.95)]], "#2a0f3d", 0.1) +
            ''.join(f'<path d="M{m * 0.3},-0.95 L{m * 0.12},-0.82 L{m * 0.38},-0.78 Z" fill="{A.ACID}"/>'
                    for m in (1, -1)) +
            blob([(0.0, -0.5), (0.42, -0.35), (0.48, 0.15), (0.3, 0.5), (0.0, 0.55)], "flesh", 0.03, "#1b0a26") +
            spots(rng, 4, (0.1, -0.2, 0.35, 0.35), 0.05) + eye(0.13, -0.35, 0.06) + eye(-0.13, -0.35, 0.06))
    return render_alien(80, body)


@art("Assets/Scorpion.png", "Alien scorpion, pincers forward and a stinger tail arched over, "
     "head down; draw about 72 x 72.")
def scorpion():
    rng = np.random.default_rng(15)
    segs = "".join(f'<ellipse cx="0" cy="{y}" rx="{r}" ry="{r * 0.75}" fill="url(#shell)" '
                   f'stroke="#120416" stroke-width="0.02"/>'
                   for y, r in ((0.72, 0.1), (0.55, 0.12), (0.38, 0.14)))
    body = (legs([[(0.25, -0.1), (0.65, -0.05), (0.8, 0.2)], [(0.25, 0.1), (0.6, 0.25), (0.7, 0.5)],
                  [(0.2, 0.28), (0.5, 0.5), (0.5, 0.7)]], width=0.05) +
            legs([[(0.2, -0.45), (0.5, -0.6), (0.45, -0.8)]], "#2a0f3d", 0.09) +
            ''.join(f'<path d="M{m * 0.45},-0.8 C{m * 0.75},-0.9 {m * 0.6},-1.05 {m * 0.35},-0.98 '
                    f'L{m * 0.42},-0.9 Z" fill="url(#flesh)" stroke="#1b0a26" stroke-width="0.02"/>'
                    for m in (1, -1)) +
            blob([(0.0, -0.62), (0.26, -0.5), (0.3, 0.05), (0.18, 0.3), (0.0, 0.32)], "flesh", 0.025, "#1b0a26") +
            segs + '<ellipse cx="0" cy="0.87" rx="0.08" ry="0.07" fill="url(#bio)"/>'
            '<ellipse cx="0" cy="0.87" rx="0.06" ry="0.05" fill="url(#flesh)" stroke="#1b0a26" stroke-width="0.015"/>'
            '<polygon points="-0.035,0.84 0.035,0.84 0,0.64" fill="#c8ff3a" stroke="#1b0a26" stroke-width="0.01"/>' +
            spots(rng, 3, (0.08, -0.3, 0.2, 0.15), 0.04) + eye(0.1, -0.5, 0.05) + eye(-0.1, -0.5, 0.05))
    return render_alien(128, body)


@art("Assets/BiologicalCannon.png", "Alien biological cannon, a rooted pod with a glowing muzzle "
     "toward -y; draw about 72 x 72.")
def bio_cannon():
    rng = np.random.default_rng(16)
    roots = "".join(f'<path d="M0,0.2 C{0.4 * c:.2f},0.4 {0.7 * c:.2f},{0.5 + 0.3 * abs(c):.2f} '
                    f'{0.9 * c:.2f},{0.9 - 0.2 * abs(c):.2f}" fill="none" stroke="#3b1552" '
                    f'stroke-width="0.07" stroke-linecap="round"/>' for c in (-1, -0.5, 0.5, 1))
    body = (roots +
            blob([(0.0, -0.7), (0.3, -0.6), (0.62, -0.1), (0.55, 0.45), (0.0, 0.65)], "flesh", 0.03, "#1b0a26") +
            blob([(0.0, -0.4), (0.3, -0.2), (0.36, 0.2), (0.0, 0.42)], "belly", 0, extra=' opacity="0.9"') +
            '<ellipse cx="0" cy="0" rx="0.16" ry="0.2" fill="url(#hot)"/>' +
            blob([(0.0, -0.98), (0.2, -0.92), (0.22, -0.62), (0.0, -0.58)], "shell", 0) +
            '<ellipse cx="0" cy="-0.88" rx="0.12" ry="0.06" fill="url(#hot)"/>' +
            spots(rng, 5, (0.25, -0.4, 0.5, 0.35), 0.04))
    return render_alien(128, body)


def dragon(charge):
    rng = np.random.default_rng(17)
    wings = "".join(
        f'<path d="M{m * 0.25},-0.35 C{m * 0.7},-0.7 {m * 0.98},-0.4 {m * 0.98},0.1 '
        f'C{m * 0.8},0.0 {m * 0.75},0.2 {m * 0.6},0.25 C{m * 0.5},0.1 {m * 0.4},0.2 {m * 0.28},0.25 Z" '
        f'fill="url(#flesh)" stroke="#1b0a26" stroke-width="0.02" opacity="0.95"/>'
        f'<path d="M{m * 0.26},-0.3 L{m * 0.98},0.08 M{m * 0.26},-0.2 L{m * 0.6},0.24" stroke="#2a0f3d" '
        f'stroke-width="0.03" fill="none"/>' for m in (1, -1))
    tail = ('<path d="M0,0.3 C0.25,0.55 -0.25,0.75 0.05,0.98" fill="none" stroke="#4d2173" '
            'stroke-width="0.16" stroke-linecap="round"/>'
            '<path d="M0,0.3 C0.25,0.55 -0.25,0.75 0.05,0.98" fill="none" stroke="#7dff5a" '
            'stroke-width="0.03" stroke-linecap="round" stroke-dasharray="0.05 0.06"/>')
    horns = legs([[(0.15, -0.75), (0.32, -0.92), (0.45, -0.95)], [(0.12, -0.62), (0.32, -0.68)]],
                 "#1b0a26", 0.05)
    jaw = 0.12 if charge else 0.0
    head = (blob([(0.0, -0.98 - jaw), (0.14, -0.9 - jaw), (0.2, -0.72), (0.0, -0.68)], "shell", 0) +
            blob([(0.0, -0.9), (0.2, -0.82), (0.24, -0.55), (0.0, -0.45)], "flesh", 0.02, "#1b0a26"))
    body = (wings + tail +
            blob([(0.0, -0.6), (0.28, -0.45), (0.32, 0.05), (0.18, 0.4), (0.0, 0.45)], "shell", 0.025, "#120416") +
            blob([(0.0, -0.45), (0.12, -0.3), (0.14, 0.15), (0.0, 0.35)], "belly", 0) +
            spots(rng, 8, (0.3, -0.3, 0.85, 0.1), 0.03) + horns + head +
            eye(0.12, -0.7, 0.045) + eye(-0.12, -0.7, 0.045))
    if charge:
        body += ('<circle cx="0" cy="-0.86" r="0.24" fill="url(#bio)" opacity="0.9"/>'
                 '<circle cx="0" cy="-0.86" r="0.1" fill="url(#hot)"/>'
                 + spots(rng, 8, (0.3, -0.3, 0.85, 0.1), 0.035, A.ACID))
    return render_alien(384, body, 0.92)


@art("Assets/DragonBoss.png", "Alien boss (the dragon), winged serpent, head down; draw about 300 x 300.")
def dragon_boss():
    return dragon(False)


@art("Assets/DragonBossCharge.png", "Alien boss charging its breath: same pose, jaw open, glowing; "
     "same size as DragonBoss.png so the two can be swapped.")
def dragon_charge():
    return dragon(True)


@art("Assets/Potato.png", "Drifting rock (asteroid/meteor), lumpy and cratered; round enough to spin; "
     "draw about 48 x 48.")
def potato():
    rng = np.random.default_rng(18)
    craters = "".join(
        f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{r:.2f}" ry="{r * 0.8:.2f}" fill="#2b2330" opacity="0.7"/>'
        f'<ellipse cx="{x - r * 0.2:.2f}" cy="{y - r * 0.2:.2f}" rx="{r * 0.7:.2f}" ry="{r * 0.5:.2f}" fill="#6b5c70" opacity="0.6"/>'
        for x, y, r in ((rng.uniform(-0.5, 0.5), rng.uniform(-0.4, 0.4), rng.uniform(0.06, 0.16)) for _ in range(7)))
    defs = A.radial("rock", [(0, "#b8a9b0", 1), (0.5, "#6e5f6a", 1), (1, "#231b26", 1)],
                    cx="35%", cy="30%", r="80%")
    body = (f'<path d="{A.wobbly(0, 0, 0.85, 0.72, rng, 12, 0.12)}" fill="url(#rock)" stroke="#1a141d" '
            f'stroke-width="0.03"/>' + craters)
    return A.render_svg(96, 96, A.unit_group(96, body), defs)
