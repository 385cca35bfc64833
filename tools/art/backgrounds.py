"""Scrolling playfield layers, 400 x 800 each (one playfield wide). Every layer wraps
top to bottom. The main layers are opaque; Layer2 (far dust) and Layer3 (near debris)
are mostly transparent overlays, so main + Layer2 + Layer3 read as depth."""
import numpy as np

import artlib as A
from artlib import art

W, H = 400, 800


def ramp(field, stops):
    """Map a 0..1 field through colour stops [(t, '#hex'), ...]."""
    out = np.zeros(field.shape + (3,))
    ts = [t for t, _ in stops]
    cs = [np.array(A.hexrgb(c)) for _, c in stops]
    for ch in range(3):
        out[..., ch] = np.interp(field, ts, [c[ch] for c in cs])
    return out


def opaque(rgb):
    out = np.ones(rgb.shape[:2] + (4,))
    out[..., :3] = np.clip(rgb, 0, 1)
    return out


def nebula_base(seed, stops, veins=False, contrast=1.6):
    rng = np.random.default_rng(seed)
    n = A.periodic_noise(W, H, rng, beta=3.2)
    d = A.periodic_noise(W, H, rng, beta=2.2)
    f = np.clip((n * 0.75 + d * 0.25 - 0.35) * contrast, 0, 1)
    rgb = ramp(f, stops)
    if veins:
        v = A.periodic_noise(W, H, rng, beta=4.0)
        ridge = np.exp(-((v - 0.5) / 0.012) ** 2) * np.clip(f * 1.2 + 0.2, 0, 1)
        rgb = rgb + ridge[..., None] * np.array(A.hexrgb(veins)) * 0.7
    return rng, rgb


def add_stars(rgb, rng, colors, dense=900, big=25):
    base = opaque(rgb)
    base = A.over(base, A.star_layer(W, H, rng, dense, 0.4, 0.9, colors, (0.25, 0.8)))
    base = A.over(base, A.star_layer(W, H, rng, big, 1.0, 1.8, colors, (0.7, 1.0), spikes=0.5))
    return base


HUMAN_STARS = ["#ffffff", "#cfe4ff", "#9fc6ff", "#e8f0ff"]
ALIEN_STARS = ["#ffffff", "#e6c8ff", "#c8ffb0", "#ffd0f0"]


@art("Assets/SpaceBackground.png", "Human-side main layer: deep navy with steel-blue nebula and stars; "
     "opaque; 400 x 800, wraps vertically. Draw 400 x 800 (scroll window 0..800).")
def space_bg():
    rng, rgb = nebula_base(101, [(0, "#03060d"), (0.35, "#0a1628"), (0.7, "#1d3a5e"), (1, "#5a86b5")])
    return add_stars(rgb, rng, HUMAN_STARS)


@art("Assets/SpaceBackground2.png", "Human-side main layer, second sector: cold cyan dust lanes; opaque.")
def space_bg2():
    rng, rgb = nebula_base(102, [(0, "#02080c"), (0.4, "#07202a"), (0.75, "#15566a"), (1, "#6ad0e0")],
                           veins="#2a6a8a")
    return add_stars(rgb, rng, HUMAN_STARS)


@art("Assets/SpaceBackground3.png", "Human-side main layer, deep sector: slate dark with faint blue "
     "haze and a warm distant glow; opaque.")
def space_bg3():
    rng, rgb = nebula_base(103, [(0, "#040509"), (0.5, "#10182a"), (0.85, "#34415e"), (1, "#a08070")],
                           contrast=1.3)
    return add_stars(rgb, rng, HUMAN_STARS, dense=1200)


def wisps(rng, color, strength=0.35):
    n = A.periodic_noise(W, H, rng, beta=2.8)
    a = np.clip((n - 0.6) / 0.4, 0, 1) ** 1.5 * strength
    a = np.where(a > 0.08, a, 0)   # keep faint haze above the engine's alpha test
    out = np.zeros((H, W, 4))
    out[..., :3] = A.hexrgb(color)
    out[..., 3] = a
    return out


@art("Assets/SpaceBackground_Layer2.png", "Human-side far layer: sparse small stars and thin blue haze; "
     "mostly transparent; wraps. Suggested as the slow back layer.")
def space_layer2():
    rng = np.random.default_rng(104)
    out = wisps(rng, "#6f9bd0", 0.3)
    return A.over(out, A.star_layer(W, H, rng, 220, 0.5, 1.0, HUMAN_STARS, (0.6, 1.0)))


def shard(x, y, s, rot, rng):
    pts = [(rng.uniform(0.6, 1.0), 0), (0.2, rng.uniform(0.4, 0.9)), (-rng.uniform(0.5, 1.0), 0.2),
           (-0.3, -rng.uniform(0.5, 0.9))]
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({rot:.1f}) scale({s:.1f})">'
            f'<polygon points="{A.poly(pts)}" fill="url(#shardg)" stroke="#0b1420" stroke-width="0.06"/>'
            f'<polyline points="{A.poly(pts[:2])}" stroke="#9ff6ff" stroke-width="0.07" fill="none"/></g>')


def girder(x, y, s, rot):
    lattice = "".join(f'<line x1="{i * 0.5:.1f}" y1="0" x2="{i * 0.5 + 0.5:.1f}" y2="0.5" stroke="#2d4560" '
                      f'stroke-width="0.08"/>' for i in range(8))
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({rot:.1f}) scale({s:.1f})">'
            f'<rect x="0" y="-0.05" width="4" height="0.12" fill="#6f93b8"/>'
            f'<rect x="0" y="0.45" width="4" height="0.12" fill="#3f5f82"/>{lattice}</g>')


def wrapped_svg(items):
    """Draw each item at y, y - H and y + H so the layer wraps."""
    return "".join(f'<g transform="translate(0,{dy})">{items}</g>' for dy in (-H, 0, H))


@art("Assets/SpaceBackground_Layer3.png", "Human-side near layer: drifting steel hull shards and girders "
     "with cyan glints, a few bright stars; mostly transparent; wraps. Suggested as the fast front layer.")
def space_layer3():
    rng = np.random.default_rng(105)
    items = []
    for i in range(9):
        items.append(shard(rng.uniform(10, 390), 30 + i * 88 + rng.uniform(-20, 20), rng.uniform(14, 30),
                           rng.uniform(0, 360), rng))
    for i in range(2):
        items.append(girder(rng.uniform(-20, 300), 200 + i * 400, rng.uniform(14, 22), rng.uniform(-40, 40)))
    defs = A.linear("shardg", [(0, "#8fb3d9", 1), (0.5, "#3f5f82", 1), (1, "#142234", 1)], 0, 0, 1, 1)
    layer = A.render_svg(W, H, wrapped_svg("".join(items)), defs)
    return A.over(layer, A.star_layer(W, H, rng, 14, 1.4, 2.2, HUMAN_STARS, (0.8, 1.0), spikes=0.6))


@art("Assets/AlienBackground.png", "Alien-side main layer: violet-black with organic violet-green "
     "nebula veins and tinted stars; opaque; 400 x 800, wraps vertically.")
def alien_bg():
    rng, rgb = nebula_base(201, [(0, "#07020c"), (0.4, "#1c0a2c"), (0.75, "#4a1d66"), (1, "#a05ac8")],
                           veins="#4fd84a")
    return add_stars(rgb, rng, ALIEN_STARS)


@art("Assets/AlienBackground2.png", "Alien-side main layer, second sector: bioluminescent green mist "
     "over violet; opaque.")
def alien_bg2():
    rng, rgb = nebula_base(202, [(0, "#050a06"), (0.45, "#12241a"), (0.8, "#2f6a34"), (1, "#b0ff7a")],
                           veins="#8a4ac8")
    return add_stars(rgb, rng, ALIEN_STARS)


@art("Assets/AlienBackground3.png", "Alien-side main layer, hive depths: magenta-violet with a dense "
     "vein web; opaque.")
def alien_bg3():
    rng, rgb = nebula_base(203, [(0, "#0a0210"), (0.5, "#2c0a36"), (0.85, "#7a2a7a"), (1, "#ff7ad8")],
                           veins="#7dff5a", contrast=1.9)
    return add_stars(rgb, rng, ALIEN_STARS, dense=700)


@art("Assets/AlienBackground_Layer2.png", "Alien-side far layer: floating spores (green and violet "
     "motes) and thin haze; mostly transparent; wraps.")
def alien_layer2():
    rng = np.random.default_rng(204)
    out = wisps(rng, "#9a5ad0", 0.3)
    out = A.over(out, A.star_layer(W, H, rng, 120, 1.0, 2.2, ["#7dff5a", "#c8ff3a", "#b57be0"], (0.5, 0.9)))
    return A.over(out, A.star_layer(W, H, rng, 150, 0.5, 0.9, ALIEN_STARS, (0.6, 1.0)))


@art("Assets/AlienBackground_Layer3.png", "Alien-side near layer: drifting translucent membranes and "
     "tendrils with green rims; mostly transparent; wraps.")
def alien_layer3():
    rng = np.random.default_rng(205)
    items = []
    for i in range(7):
        cx, cy = rng.uniform(20, 380), 50 + i * 115 + rng.uniform(-25, 25)
        rx, ry = rng.uniform(18, 40), rng.uniform(14, 32)
        d = A.wobbly(cx, cy, rx, ry, rng, 10, 0.25)
        items.append(f'<path d="{d}" fill="url(#memb)" stroke="#7dff5a" stroke-width="2" opacity="0.75"/>')
        for k in range(3):
            ex, ey = cx + rng.uniform(-rx, rx), cy + ry
            items.append(f'<path d="M{ex:.1f},{ey:.1f} c{rng.uniform(-20, 20):.1f},30 {rng.uniform(-30, 30):.1f},'
                         f'40 {rng.uniform(-20, 20):.1f},{rng.uniform(60, 90):.1f}" fill="none" stroke="#6a2d91" '
                         f'stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
        items.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{rx * 0.2:.1f}" fill="#c8ff3a" opacity="0.8"/>')
    defs = A.radial("memb", [(0, "#b57be0", 0.25), (0.7, "#6a2d91", 0.5), (1, "#2a0f3d", 0.7)])
    return A.render_svg(W, H, wrapped_svg("".join(items)), defs)
