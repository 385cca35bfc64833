"""Shots, pick-ups and effects. Player fire is a thin cyan-white lance; enemy fire is
round (orange on the human side, hot pink on the alien side) so the two never mix up."""
import math

import numpy as np

import artlib as A
from artlib import art


def grid(w, h):
    yy, xx = np.mgrid[0:h, 0:w]
    return (xx + 0.5 - w / 2) / (w / 2), (yy + 0.5 - h / 2) / (h / 2)


def colored(alpha, rgb_fn):
    """RGBA from an alpha field and a colour field (both arrays)."""
    h, w = alpha.shape
    out = np.zeros((h, w, 4))
    out[..., :3] = np.clip(rgb_fn, 0, 1)
    out[..., 3] = np.clip(alpha, 0, 1)
    return out


def mix(c1, c2, t):
    c1, c2 = np.array(A.hexrgb(c1)), np.array(A.hexrgb(c2))
    t = np.clip(t, 0, 1)[..., None]
    return c1 * (1 - t) + c2 * t


@art("Assets/PlayerBullet.png", "Player shot: cyan-white lance pointing up; draw about 10 x 30.")
def player_bullet():
    x, y = grid(16, 48)
    taper = np.clip(1 - np.abs(y) ** 4, 0, 1)
    core = np.exp(-(x / 0.22) ** 2) * taper
    halo = np.exp(-(x / 0.6) ** 2) * np.clip(1 - np.abs(y) ** 2, 0, 1)
    nose = np.where(y < -0.6, np.clip(1 - np.abs(x) / (0.25 + 1.6 * (y + 1)), 0, 1), 1)
    a = np.clip(np.maximum(core * 1.2, halo * 0.9) * nose, 0, 1)
    return colored(a, mix(A.CYAN, "#ffffff", core * 1.5))


def orb(size, outer, mid, inner, ring="#2a0505"):
    x, y = grid(size, size)
    r = np.sqrt(x * x + y * y)
    body = np.clip((0.78 - r) / 0.08, 0, 1)
    glow = np.exp(-((r - 0.7) / 0.2) ** 2) * 0.8
    col = mix(mid, inner, np.clip(1 - r / 0.45, 0, 1) ** 1.2)
    col = np.where((r > 0.6)[..., None], mix(mid, outer, (r - 0.6) / 0.18), col)
    ringmask = np.exp(-((r - 0.8) / 0.05) ** 2)
    col = col * (1 - ringmask[..., None]) + np.array(A.hexrgb(ring)) * ringmask[..., None]
    a = np.maximum(body, np.maximum(ringmask, glow * (r > 0.78)))
    a = np.where(r > 0.78, np.maximum(ringmask, glow * np.clip((1 - r) / 0.22, 0, 1)), a)
    col = np.where((r > 0.84)[..., None], np.array(A.hexrgb(outer)), col)
    return colored(a, col)


@art("Assets/SpaceEnemyBullet.png", "Human-side enemy shot: orange fire orb with a dark rim; "
     "draw about 12 x 12.")
def enemy_bullet():
    return orb(32, "#ff4a1a", "#ff8a2a", "#fff6c0")


@art("Assets/AlienBullet.png", "Alien-side enemy shot: hot pink spore with a dark rim; draw about 12 x 12.")
def alien_bullet():
    return orb(32, "#ff2fa0", "#ff5ad2", "#fff0fa", ring="#2a0420")


@art("Assets/Missile.png", "Enemy missile, nose down, flame at the top; draw about 10 x 30.")
def missile():
    body = ('<path d="M8,46 L11,38 L11,14 L5,14 L5,38 Z" fill="#8d99aa" stroke="#1a1f27" stroke-width="1"/>'
            '<path d="M8,47 L11,39 L5,39 Z" fill="#ff5a2a"/>'
            '<path d="M5,18 L1,12 L5,12 Z M11,18 L15,12 L11,12 Z" fill="#d8452a"/>'
            '<ellipse cx="8" cy="8" rx="4" ry="8" fill="#ffb347" opacity="0.85" filter="url(#soft)"/>'
            '<ellipse cx="8" cy="10" rx="2" ry="4" fill="#fff6c0"/>')
    return A.render_svg(16, 48, body, A.soft_filter(1.5))


@art("Assets/LandMine.png", "Space mine: dark spiked shell with a red eye (the game tints it redder "
     "when armed); draw about 24 x 24.")
def land_mine():
    spikes = "".join(
        f'<line x1="{24 + 14 * math.cos(a):.2f}" y1="{24 + 14 * math.sin(a):.2f}" '
        f'x2="{24 + 22 * math.cos(a):.2f}" y2="{24 + 22 * math.sin(a):.2f}" stroke="#8d99aa" '
        f'stroke-width="3" stroke-linecap="square"/>' for a in (i * math.pi / 4 for i in range(8)))
    body = (spikes + '<circle cx="24" cy="24" r="15" fill="url(#m)" stroke="#1a1f27" stroke-width="1.5"/>'
            '<circle cx="24" cy="24" r="9" fill="none" stroke="#d8452a" stroke-width="1.5"/>'
            + A.glow_dot(24, 24, 4.5, A.HOSTILE))
    defs = A.soft_filter(2) + A.radial("m", [(0, "#6b7888", 1), (1, "#1a1f27", 1)], cx="35%", cy="30%")
    return A.render_svg(48, 48, body, defs)


@art("Assets/Square.png", "Plain white square; tinted by its sprite colour (flashes, debug shapes).")
def square():
    return A.blank(16, 16, (1, 1, 1, 1))


@art("Assets/particle.png", "Particle: soft white glow, tinted by the particle colours and drawn additively.")
def particle():
    x, y = grid(64, 64)
    r = np.sqrt(x * x + y * y)
    a = np.exp(-(r / 0.38) ** 2) * 0.85 + np.exp(-(r / 0.12) ** 2) * 0.15
    a = a * np.clip((1 - r) / 0.15, 0, 1)
    return colored(a, np.ones(r.shape + (3,)))


# ---------------------------------------------------------------- pick-ups
PICKUPS = {
    # file: (rim colour, symbol svg in a 64 x 64 box, description)
    "OneUpPowerUp": (A.GOLD, "ship", "extra life: gold, ship and 1UP"),
    "LifeRegenPowerUp": ("#5dff7a", "cross", "health regeneration: green, plus cross"),
    "ShieldPowerUp": (A.CYAN, "shield", "shield: cyan, shield crest"),
    "RateOfFirePowerUp": ("#ff9a2a", "chevrons", "rate of fire: orange, double chevron"),
    "StraightShotPowerUp": ("#4f8dff", "arrows", "straight gun level: blue, three arrows"),
    "SinePowerUp": ("#e05aff", "wave", "wave gun level: magenta, sine wave"),
    "RagePowerUp": ("#ff3030", "flame", "rage: red, flame"),
    "Bomb": ("#f2f2f2", "bomb", "bomb: white, round bomb with a lit fuse"),
}

SYMBOLS = {
    "ship": ('<polygon points="32,13 36,24 46,33 46,37 36,35 34,40 30,40 28,35 18,37 18,33 28,24" '
             'fill="#fff"/>' + A.text_svg("1UP", 32, 53, 9, fill="#fff", weight=2.0)),
    "cross": '<path d="M27,16 H37 V27 H48 V37 H37 V48 H27 V37 H16 V27 H27 Z" fill="#fff"/>',
    "shield": '<path d="M32,14 L47,19 L46,33 C44,42 38,47 32,50 C26,47 20,42 18,33 L17,19 Z" fill="#fff"/>'
              '<path d="M32,20 L41,23 L40,33 C38,39 35,42 32,44 Z" fill="COLOR" opacity="0.6"/>',
    "chevrons": '<path d="M18,32 L32,18 L46,32 L40,32 L32,24 L24,32 Z M18,46 L32,32 L46,46 L40,46 L32,38 L24,46 Z" '
                'fill="#fff"/>',
    "arrows": "".join(f'<path d="M{x},14 L{x + 5},22 L{x + 2},22 L{x + 2},50 L{x - 2},50 L{x - 2},22 '
                      f'L{x - 5},22 Z" fill="#fff"/>' for x in (21, 32, 43)),
    "wave": '<path d="M13,32 C18,14 25,14 28,32 C31,50 38,50 42,32 C44,24 48,20 51,22" fill="none" '
            'stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
    "flame": '<path d="M32,12 C36,22 46,26 44,38 C43,46 38,50 32,50 C26,50 20,46 20,38 C20,30 26,28 27,20 '
             'C30,25 31,28 32,30 C34,26 34,18 32,12 Z" fill="#fff"/>'
             '<path d="M32,32 C36,37 38,40 36,45 C34,48 30,48 28,45 C27,41 30,38 32,32 Z" fill="COLOR"/>',
    "bomb": '<circle cx="30" cy="36" r="12" fill="#fff"/><rect x="33" y="20" width="8" height="6" '
            'fill="#fff" transform="rotate(40 37 23)"/><path d="M40,20 C43,15 46,15 48,17" fill="none" '
            'stroke="#fff" stroke-width="2"/><circle cx="49" cy="16" r="3.5" fill="#ffd34a"/>'
            '<circle cx="26" cy="32" r="3" fill="#d0d0d0"/>',
}


def pickup(name):
    col, sym, _ = PICKUPS[name]
    hexa = A.poly([(32 + 28 * math.cos(a), 32 + 28 * math.sin(a))
                   for a in (math.pi / 6 + i * math.pi / 3 for i in range(6))])
    inner = A.poly([(32 + 23 * math.cos(a), 32 + 23 * math.sin(a))
                    for a in (math.pi / 6 + i * math.pi / 3 for i in range(6))])
    defs = A.soft_filter(2.5) + A.radial("core", [(0, col, 0.95), (0.7, col, 0.55), (1, "#05070c", 0.9)])
    body = (f'<polygon points="{hexa}" fill="{col}" opacity="0.5" filter="url(#soft)"/>'
            f'<polygon points="{hexa}" fill="#0b1018" stroke="{col}" stroke-width="3" stroke-linejoin="miter"/>'
            f'<polygon points="{inner}" fill="url(#core)"/>'
            f'<g filter="url(#soft)" opacity="0.9">{SYMBOLS[sym].replace("COLOR", col)}</g>'
            f'{SYMBOLS[sym].replace("COLOR", col)}'
            f'<polyline points="12,22 32,10 52,22" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.6"/>')
    return A.render_svg(64, 64, body, defs)


for _name, (_c, _s, _what) in PICKUPS.items():
    art(f"Assets/{_name}.png", f"Pick-up, {_what}; hexagon token, draw about 32 x 32.")(
        (lambda n: lambda: pickup(n))(_name))


# ---------------------------------------------------------------- shields up
def shield_frame(t):
    """t in 0..1 around the loop: a hex shell flares and a ring sweeps outward."""
    x, y = grid(128, 128)
    r = np.sqrt(x * x + y * y)
    ang = np.arctan2(y, x)
    shell = np.exp(-((r - 0.7) / 0.06) ** 2)
    hexr = 0.7 * np.cos(math.pi / 6) / np.cos((ang % (math.pi / 3)) - math.pi / 6)
    hexline = np.exp(-((r - hexr) / 0.03) ** 2)
    sweep = np.exp(-((r - (0.3 + 0.65 * t)) / 0.05) ** 2) * (1 - t)
    shimmer = 0.5 + 0.5 * np.cos(6 * ang + t * 2 * math.pi)
    inner = np.clip(1 - r / 0.7, 0, 1) * 0.25 * (0.6 + 0.4 * math.cos(t * 2 * math.pi))
    a = np.clip(shell * (0.5 + 0.5 * shimmer) + hexline * 0.8 + sweep + inner, 0, 1) * (r < 0.98)
    col = mix(A.CYAN, "#ffffff", np.clip(hexline + sweep, 0, 1))
    return colored(a, col)


@art("Assets/Sheildsup_SpriteSheet.png", "Shield raised: a cyan hex shell with a sweeping ring, "
     "8-frame loop (SheildsUp.txt); 128 px cells; draw about 96 x 96 over the ship.", grid=(4, 2))
def shields_up():
    sheet = A.blank(512, 256)
    for c in range(8):
        y, x = divmod(c, 4)
        sheet[y * 128:(y + 1) * 128, x * 128:(x + 1) * 128] = shield_frame(c / 8)
    return sheet


SHIELDS_UP_TEXT = "8\n" + "".join(f"4 {(c + 1) % 8}\n" for c in range(8))


# ---------------------------------------------------------------- wormholes, laser, bubbles
def vortex(size, c_outer, c_mid, c_core, arms, twist, angular):
    x, y = grid(size, size)
    r = np.sqrt(x * x + y * y) + 1e-6
    ang = np.arctan2(y, x)
    spiral = 0.5 + 0.5 * np.cos(arms * ang + twist * np.log(r))
    if angular:  # human gate: stepped, faceted rings
        spiral = np.round(spiral * 3) / 3
        rings = np.exp(-((r - 0.88) / 0.03) ** 2) * (0.5 + 0.5 * (np.cos(12 * ang) > 0))
    else:        # alien maw: soft, fleshy folds
        rings = np.exp(-((r - 0.86) / 0.07) ** 2) * (0.6 + 0.4 * np.cos(7 * ang + 3 * r))
    fall = np.clip((0.95 - r) / 0.25, 0, 1)
    core = np.exp(-(r / 0.18) ** 2)
    a = np.clip((0.35 + 0.65 * spiral) * fall * (0.4 + 0.6 * r) + core + rings, 0, 1)
    col = mix(c_mid, c_outer, r)
    col = col * (1 - core[..., None]) + np.array(A.hexrgb(c_core)) * core[..., None]
    col = np.clip(col * (0.7 + 0.5 * spiral[..., None]) + rings[..., None] * 0.4, 0, 1)
    return colored(a, col)


@art("Assets/Wormhole.png", "Human-side wormhole: faceted cyan-blue vortex; turns with its rotation; "
     "draw about 96 x 96.")
def wormhole():
    return vortex(256, "#1d3f8f", A.CYAN, "#ffffff", 3, 5.0, True)


@art("Assets/AlienWormhole.png", "Alien-side wormhole: violet vortex with green folds; draw about 96 x 96.")
def alien_wormhole():
    return vortex(256, "#4a1670", A.ALIEN_GREEN, "#f4ffe0", 5, 3.5, False)


@art("Assets/Laser.png", "Enemy laser beam, horizontal (the beam runs along the body's x axis): "
     "red-orange with a white core; stretched to the laser body's width x height.")
def laser():
    x, y = grid(256, 32)
    core = np.exp(-(y / 0.18) ** 2)
    halo = np.exp(-(y / 0.6) ** 2)
    ends = np.clip((1 - np.abs(x)) / 0.06, 0, 1)
    ripple = 0.85 + 0.15 * np.cos(x * 40)
    a = np.clip(np.maximum(core, halo * 0.8 * ripple) * ends, 0, 1)
    return colored(a, mix("#ff3a2a", "#ffffff", core * 1.2))


def bubble(size, kind):
    x, y = grid(size, size)
    r = np.sqrt(x * x + y * y)
    ang = np.arctan2(y, x)
    if kind == "shield":
        hexr = 0.86 * np.cos(math.pi / 6) / np.cos((ang % (math.pi / 3)) - math.pi / 6)
        edge = np.exp(-((r - hexr) / 0.035) ** 2)
        fill = np.clip(r / hexr, 0, 1) ** 4 * (r < hexr) * 0.45
        cells = np.exp(-((r - hexr * 0.72) / 0.02) ** 2) * 0.35      # inner shell line
        spark = np.exp(-(((ang - 0.9 + math.pi) % (2 * math.pi) - math.pi) / 0.25) ** 2) * edge
        a = np.clip(edge + fill + cells + spark, 0, 1)
        col = mix(A.CYAN, "#ffffff", np.clip(spark + edge * 0.4, 0, 1))
    else:
        flick = 0.5 + 0.5 * np.cos(11 * ang) * np.cos(5 * ang + 1.0)
        outer = 0.78 + 0.14 * flick
        ring = np.clip((outer - r) / 0.1, 0, 1) * np.clip((r - 0.55) / 0.15, 0, 1)
        inner = np.exp(-((r - 0.6) / 0.05) ** 2) * 0.6
        a = np.clip(ring * (0.55 + 0.45 * flick) + inner, 0, 1)
        col = mix("#ff2a10", "#ffd34a", np.clip((outer - r) / 0.25, 0, 1) * flick)
    return colored(a, col)


@art("Assets/ShieldBubble.png", "Shield glow around the ship: cyan hex shell with a travelling spark "
     "(it spins and pulses in game); draw about 96 x 96.")
def shield_bubble():
    return bubble(160, "shield")


@art("Assets/RageBubble.png", "Rage glow around the ship: flickering red-gold flame ring; draw about 96 x 96.")
def rage_bubble():
    return bubble(160, "rage")
