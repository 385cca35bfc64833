"""Scrolling playfield layers, 400 x 800 each (one playfield wide). Every layer wraps
top to bottom. The main layers are opaque; Layer2 (far veil) and Layer3 (near debris or
mist) are mostly transparent overlays, so main + Layer2 + Layer3 read as depth, and a
level that leaves an overlay out looks different from one that keeps it."""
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


@art("Assets/SpaceBackground3.png", "Human-side main layer, deep sector: indigo and plum dust with a "
     "faint rose glow; opaque.")
def space_bg3():
    rng, rgb = nebula_base(103, [(0, "#05040c"), (0.45, "#171033"), (0.8, "#3d2a66"), (1, "#b58ac8")],
                           veins="#5a4a9a", contrast=1.5)
    return add_stars(rgb, rng, HUMAN_STARS, dense=1100)


def wisps(rng, color, strength=0.35, start=0.6):
    """Haze where the noise passes `start`: 0.6 leaves thin wisps, lower starts a veil."""
    n = A.periodic_noise(W, H, rng, beta=2.8)
    a = np.clip((n - start) / (1 - start), 0, 1) ** 1.5 * strength
    a = np.where(a > 0.08, a, 0)   # keep faint haze above the engine's alpha test
    out = np.zeros((H, W, 4))
    out[..., :3] = A.hexrgb(color)
    out[..., 3] = a
    return out


@art("Assets/SpaceBackground_Layer2.png", "Human-side far layer: sparse small stars and a broad pale "
     "steel-cyan veil that lightens the sector it covers (levels without it look deeper); mostly "
     "transparent; wraps. Suggested as the slow back layer.")
def space_layer2():
    rng = np.random.default_rng(104)
    out = wisps(rng, "#8fc0e0", 0.4, 0.3)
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


# The alien side's enemies are organic and its fire is pink, magenta and violet-blue: the
# layers keep those hues dark or grey (tools/art/check.py tests it) and carry no shapes that
# could pass for a creature.
@art("Assets/AlienBackground.png", "Alien-side main layer: violet-black dusk with grey-lilac nebula "
     "and sea-green veins, tinted stars; opaque; 400 x 800, wraps vertically.")
def alien_bg():
    rng, rgb = nebula_base(201, [(0, "#07040b"), (0.4, "#1a1024"), (0.75, "#3a2a48"), (1, "#8a7a98")],
                           veins="#2f8a6a")
    return add_stars(rgb, rng, ALIEN_STARS)


@art("Assets/AlienBackground2.png", "Alien-side main layer, second sector: bioluminescent green mist "
     "over moss-black; opaque.")
def alien_bg2():
    rng, rgb = nebula_base(202, [(0, "#040a05"), (0.45, "#0f2414"), (0.8, "#2a6a30"), (1, "#a8f088")],
                           veins="#3a5a2a")
    return add_stars(rgb, rng, ALIEN_STARS)


@art("Assets/AlienBackground3.png", "Alien-side main layer, hive depths: deep sea-teal abyss with a "
     "web of pale aqua veins; opaque.")
def alien_bg3():
    rng, rgb = nebula_base(203, [(0, "#020a0c"), (0.5, "#06262c"), (0.85, "#13585e"), (1, "#7ad8d0")],
                           veins="#3aa890", contrast=1.9)
    return add_stars(rgb, rng, ALIEN_STARS, dense=700)


@art("Assets/AlienBackground_Layer2.png", "Alien-side far layer: a broad sea-green veil and a few dim "
     "pale motes; mostly transparent; wraps.")
def alien_layer2():
    rng = np.random.default_rng(204)
    out = wisps(rng, "#3a8a78", 0.36, 0.3)
    out = A.over(out, A.star_layer(W, H, rng, 60, 0.6, 1.2, ["#b8e8d0", "#d8e0c8"], (0.3, 0.55)))
    return A.over(out, A.star_layer(W, H, rng, 150, 0.5, 0.9, ALIEN_STARS, (0.6, 1.0)))


@art("Assets/AlienBackground_Layer3.png", "Alien-side near layer: slow banks of grey-teal mist, soft "
     "and shapeless; mostly transparent; wraps.")
def alien_layer3():
    # Calm on purpose: the old membranes read as enemies. Long soft streaks along the flight.
    rng = np.random.default_rng(205)
    n = A.periodic_noise(W, H, rng, beta=3.4)
    streak = A.periodic_noise(W, H, rng, beta=2.6)
    a = np.clip((n * 0.7 + streak * 0.3 - 0.5) / 0.35, 0, 1) ** 1.3 * 0.42
    a = np.where(a > 0.09, a, 0)
    out = np.zeros((H, W, 4))
    out[..., :3] = A.hexrgb("#8ab0a8")
    out[..., 3] = a
    return out
