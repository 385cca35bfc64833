"""Shared pieces of the Duskfold art generator.

Everything here is deterministic: SVG is rendered by rsvg-convert, pixels are
combined with numpy, PNGs are written by Pillow with no metadata chunks, and
all randomness comes from seeded generators.
"""
import io
import math
import subprocess

import numpy as np
from PIL import Image

# ---------------------------------------------------------------- palette
# Human side: steel blue, cool greys, cyan lights. Alien side: violet flesh,
# acid green glow. Player fire is cyan-white, enemy fire is orange/red/magenta.
STEEL_DARK = "#1b2a3d"
STEEL = "#3f5f82"
STEEL_LIGHT = "#8fb3d9"
STEEL_PALE = "#d7e6f5"
CYAN = "#5ff3ff"
PLAYER_GLOW = "#9ffcff"
HOSTILE = "#ff5a2a"      # lights and fire of human enemies
HOSTILE_HOT = "#ffb347"
VIOLET_DARK = "#2a0f3d"
VIOLET = "#6a2d91"
VIOLET_LIGHT = "#b57be0"
ALIEN_GREEN = "#7dff5a"
ALIEN_GREEN_DARK = "#2f7a2a"
ACID = "#c8ff3a"
MAGENTA = "#ff3fd0"
HUD_TEXT = "#e8f6ff"
GOLD = "#ffd34a"


# ---------------------------------------------------------------- rendering
def svg_doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def render_svg(w, h, body, defs=""):
    """Render SVG markup to a float RGBA array (0..1, straight alpha)."""
    doc = svg_doc(w, h, body, defs)
    png = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h)],
                         input=doc.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    assert img.size == (w, h), (img.size, w, h)
    return np.asarray(img).astype(np.float64) / 255.0


def over(dst, src):
    """Porter-Duff 'over' of straight-alpha float RGBA arrays."""
    sa = src[..., 3:4]
    da = dst[..., 3:4]
    oa = sa + da * (1 - sa)
    safe = np.where(oa > 0, oa, 1)
    rgb = (src[..., :3] * sa + dst[..., :3] * da * (1 - sa)) / safe
    return np.concatenate([rgb, oa], axis=-1)


def blank(w, h, color=(0, 0, 0, 0)):
    a = np.zeros((h, w, 4))
    a[...] = color
    return a


def to_image(arr, mode="RGBA"):
    a = np.clip(np.rint(arr * 255), 0, 255).astype(np.uint8)
    img = Image.fromarray(a, "RGBA")
    if mode == "RGBA":
        # transparent pixels get black colour so files do not carry stray data
        px = np.asarray(img).copy()
        px[px[..., 3] == 0] = 0
        img = Image.fromarray(px, "RGBA")
    return img if mode == "RGBA" else img.convert(mode)


def save_png(arr, path):
    to_image(arr).save(path, format="PNG", optimize=False, compress_level=9)


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# ---------------------------------------------------------------- noise
def periodic_noise(w, h, rng, beta=2.0, lo=0.0):
    """Fractal noise that tiles in both directions (filtered in Fourier space)."""
    white = rng.standard_normal((h, w))
    # frequencies in cycles per pixel keep the texture isotropic on non-square tiles
    fy = np.fft.fftfreq(h)[:, None] * 512
    fx = np.fft.fftfreq(w)[None, :] * 512
    f = np.sqrt(fx * fx + fy * fy)
    f[0, 0] = 1
    amp = 1.0 / f ** (beta / 2)
    amp[f < lo] = 0
    amp[0, 0] = 0
    n = np.real(np.fft.ifft2(np.fft.fft2(white) * amp))
    n -= n.min()
    n /= max(n.max(), 1e-9)
    return n


def star_layer(w, h, rng, count, rmin, rmax, colors, bright=(0.5, 1.0), spikes=0.0):
    """Soft round stars on a transparent layer; wraps top to bottom."""
    a = blank(w, h)
    yy, xx = np.mgrid[0:h, 0:w]
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.uniform(rmin, rmax)
        col = hexrgb(colors[rng.integers(len(colors))])
        b = rng.uniform(*bright)
        ext = int(r * 6 + 3)
        x0, x1 = int(max(0, x - ext)), int(min(w, x + ext + 1))
        for dy in (-h, 0, h):
            y0, y1 = int(max(0, y + dy - ext)), int(min(h, y + dy + ext + 1))
            if y0 >= y1 or x0 >= x1:
                continue
            sx = xx[y0:y1, x0:x1] - x
            sy = yy[y0:y1, x0:x1] - (y + dy)
            d2 = sx * sx + sy * sy
            core = np.exp(-d2 / (2 * (r * 0.55) ** 2))
            halo = 0.35 * np.exp(-d2 / (2 * (r * 2.2) ** 2))
            v = core + halo
            if spikes > 0 and r > rmax * 0.7:
                v += spikes * (np.exp(-np.abs(sx) / 0.8) * np.exp(-np.abs(sy) / (r * 3)) +
                               np.exp(-np.abs(sy) / 0.8) * np.exp(-np.abs(sx) / (r * 3)))
            v = np.clip(v * b, 0, 1)
            patch = np.zeros(v.shape + (4,))
            patch[..., :3] = col
            patch[..., 3] = v
            a[y0:y1, x0:x1] = over(a[y0:y1, x0:x1], patch)
    return a


# ---------------------------------------------------------------- stroke font
# An angular stencil face drawn on a 4 x 6 grid (y down). Each glyph is a set
# of polylines; strokes are rendered with mitred joins, which gives the
# chamfered look of the human side.
GLYPHS = {
    "A": "0,6 0,2 2,0 4,2 4,6|0,4 4,4",
    "B": "0,0 3,0 4,1 4,2 3,3 0,3|3,3 4,4 4,5 3,6 0,6 0,0",
    "C": "4,0 1,0 0,1 0,5 1,6 4,6",
    "D": "0,0 3,0 4,1 4,5 3,6 0,6 0,0",
    "E": "4,0 0,0 0,6 4,6|0,3 3,3",
    "F": "4,0 0,0 0,6|0,3 3,3",
    "G": "4,1 4,0 1,0 0,1 0,5 1,6 4,6 4,3 2,3",
    "H": "0,0 0,6|4,0 4,6|0,3 4,3",
    "I": "1,0 3,0|2,0 2,6|1,6 3,6",
    "J": "4,0 4,5 3,6 1,6 0,5",
    "K": "0,0 0,6|4,0 1,3 0,3|1,3 4,6",
    "L": "0,0 0,6 4,6",
    "M": "0,6 0,0 2,2 4,0 4,6",
    "N": "0,6 0,0 4,6 4,0",
    "O": "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0",
    "P": "0,6 0,0 3,0 4,1 4,2 3,3 0,3",
    "Q": "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2,4 4,6",
    "R": "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6",
    "S": "4,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 0,6",
    "T": "0,0 4,0|2,0 2,6",
    "U": "0,0 0,5 1,6 3,6 4,5 4,0",
    "V": "0,0 0,3 2,6 4,3 4,0",
    "W": "0,0 0,6 2,4 4,6 4,0",
    "X": "0,0 4,6|4,0 0,6",
    "Y": "0,0 2,3 4,0|2,3 2,6",
    "Z": "0,0 4,0 0,6 4,6",
    "0": "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|3.2,1.2 0.8,4.8",
    "1": "0.8,1.2 2,0 2,6|0.8,6 3.2,6",
    "2": "0,1 1,0 3,0 4,1 4,2 0,6 4,6",
    "3": "0,0 4,0 2,2.6 3,2.6 4,3.6 4,5 3,6 1,6 0,5",
    "4": "3,6 3,0 0,4 4,4",
    "5": "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6",
    "6": "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3",
    "7": "0,0 4,0 1.2,6",
    "8": "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0|1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3",
    "9": "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6",
    ":": "2,1.7 2,1.9|2,4.7 2,4.9",
    ".": "2,5.8 2,6",
    ",": "2,5.4 2,6 1.4,6.8",
    "-": "1,3 3,3",
    "+": "2,1.5 2,4.5|0.5,3 3.5,3",
    "!": "2,0 2,4|2,5.8 2,6",
    "?": "0,1 1,0 3,0 4,1 4,2 2,3.5 2,4.2|2,5.8 2,6",
    "/": "4,0 0,6",
    "'": "2,0 2,1.5",
    "_": "0,6.4 4,6.4",
    "&": "4,6 1,2 1,1 2,0 3,1 3,2 0,4 0,5 1,6 2,6 4,4",
    "(": "3,0 2,1 2,5 3,6",
    ")": "1,0 2,1 2,5 1,6",
    "<": "4,0 0,3 4,6",
    ">": "0,0 4,3 0,6",
    "=": "0.5,2 3.5,2|0.5,4 3.5,4",
    "#": "1,0 1,6|3,0 3,6|0,2 4,2|0,4 4,4",
    "*": "2,1 2,5|0.5,2 3.5,4|3.5,2 0.5,4",
    " ": "",
}
NARROW = {"I": 2.6, "1": 3.0, ":": 1.4, ".": 1.4, ",": 1.4, "!": 1.4, "'": 1.4, "(": 2.8, ")": 2.8, " ": 3.0}


def _advance(ch, spacing):
    return NARROW.get(ch, 4.0) + spacing


def text_width(s, height, spacing=1.6):
    k = height / 6.0
    return (sum(_advance(c, spacing) for c in s) - spacing) * k


def text_path(s, x, y, height, anchor="middle", spacing=1.6, italic=0.0):
    """Path data of a line of text; (x, y) is the baseline point given by anchor."""
    k = height / 6.0
    tw = text_width(s, height, spacing)
    if anchor == "middle":
        x -= tw / 2
    elif anchor == "end":
        x -= tw
    out = []
    cx = x
    for ch in s.upper():
        g = GLYPHS.get(ch, GLYPHS["?"])
        off = (NARROW.get(ch, 4.0) - 4.0) / 2 if ch in NARROW else 0.0
        for stroke in filter(None, g.split("|")):
            pts = []
            for p in stroke.split():
                gx, gy = map(float, p.split(","))
                px = cx + (gx + off) * k + italic * (6 - gy) * k
                py = y - height + gy * k
                pts.append(f"{px:.2f},{py:.2f}")
            out.append("M" + " L".join(pts))
        cx += _advance(ch, spacing) * k
    return " ".join(out)


def text_svg(s, x, y, height, fill=HUD_TEXT, weight=None, anchor="middle", spacing=1.6,
             glow=None, glow_width=None, italic=0.0, outline=None, opacity=1.0):
    """SVG for glowing stencil text. weight is the stroke width in pixels."""
    d = text_path(s, x, y, height, anchor, spacing, italic)
    sw = weight if weight is not None else max(1.2, height * 0.15)
    parts = []
    if glow:
        gw = glow_width if glow_width is not None else sw * 2.6
        parts.append(f'<path d="{d}" fill="none" stroke="{glow}" stroke-width="{gw:.2f}" '
                     f'stroke-linejoin="miter" stroke-linecap="square" opacity="0.45" '
                     f'filter="url(#soft)"/>')
    if outline:
        parts.append(f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{sw * 2.0:.2f}" '
                     f'stroke-linejoin="miter" stroke-linecap="square"/>')
    parts.append(f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{sw:.2f}" '
                 f'stroke-linejoin="miter" stroke-miterlimit="6" stroke-linecap="square" '
                 f'opacity="{opacity}"/>')
    return "".join(parts)


def soft_filter(std=2.0, name="soft"):
    return (f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{std}"/></filter>')


# ---------------------------------------------------------------- geometry
def mirror(half):
    """Polygon from its right half (x >= 0, listed nose to tail); mirrored about x = 0."""
    pts = list(half) + [(-x, y) for (x, y) in reversed(half)]
    return pts


def poly(pts, cx=0.0, cy=0.0, s=1.0):
    return " ".join(f"{cx + x * s:.2f},{cy + y * s:.2f}" for x, y in pts)


def star_points(n, r1, r2, cx, cy, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)


def hstretch(arr, cx, left_scale, right_scale):
    """Re-map columns so the part left of cx shrinks by left_scale and the part right
    of it by right_scale (used to roll the ship)."""
    h, w, _ = arr.shape
    xs = np.arange(w) + 0.5
    src = np.where(xs < cx, cx - (cx - xs) / left_scale, cx + (xs - cx) / right_scale) - 0.5
    x0 = np.floor(src).astype(int)
    t = src - x0
    out = np.zeros_like(arr)
    pre = arr.copy()
    pre[..., :3] *= pre[..., 3:4]  # premultiply so edges interpolate cleanly
    valid0 = (x0 >= 0) & (x0 < w)
    valid1 = (x0 + 1 >= 0) & (x0 + 1 < w)
    a0 = np.where(valid0[None, :, None], pre[:, np.clip(x0, 0, w - 1)], 0)
    a1 = np.where(valid1[None, :, None], pre[:, np.clip(x0 + 1, 0, w - 1)], 0)
    res = a0 * (1 - t)[None, :, None] + a1 * t[None, :, None]
    alpha = res[..., 3:4]
    out[..., :3] = np.where(alpha > 0, res[..., :3] / np.where(alpha > 0, alpha, 1), 0)
    out[..., 3:4] = alpha
    return out


# ---------------------------------------------------------------- registry
REGISTRY = []   # (path, function, description, grid or None)


def art(path, what, grid=None):
    """Register a generator for content/<path>. grid = (columns, rows) for sheets and strips."""
    def wrap(fn):
        REGISTRY.append((path, fn, what, grid))
        return fn
    return wrap


def mirror_bezier(top, segs):
    """Closed symmetric path. top = (0, y) start on the axis; segs = [(c1, c2, p), ...] cubic
    segments of the right half from the top of the axis to its bottom; mirrored for the left."""
    d = [f"M{top[0]:.3f},{top[1]:.3f}"]
    pts = [top]
    for c1, c2, p in segs:
        d.append(f"C{c1[0]:.3f},{c1[1]:.3f} {c2[0]:.3f},{c2[1]:.3f} {p[0]:.3f},{p[1]:.3f}")
        pts.append(p)
    for i in range(len(segs) - 1, -1, -1):
        c1, c2, p = segs[i]
        q = pts[i]
        d.append(f"C{-c2[0]:.3f},{c2[1]:.3f} {-c1[0]:.3f},{c1[1]:.3f} {-q[0]:.3f},{q[1]:.3f}")
    return " ".join(d) + " Z"


def radial(gid, stops, cx="50%", cy="50%", r="50%", fx=None, fy=None):
    f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>'


def linear(gid, stops, x1=0, y1=0, x2=1, y2=0):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def glow_dot(cx, cy, r, color, core="#ffffff"):
    """Soft glowing light: halo, coloured body, white core."""
    return (f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 2.4:.2f}" fill="{color}" opacity="0.35" filter="url(#soft)"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{color}"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.45:.2f}" fill="{core}"/>')


def smooth_closed(pts, tension=1.0):
    """Closed Catmull-Rom curve through pts as cubic Bezier path data."""
    n = len(pts)
    d = [f"M{pts[0][0]:.3f},{pts[0][1]:.3f}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C{c1[0]:.3f},{c1[1]:.3f} {c2[0]:.3f},{c2[1]:.3f} {p2[0]:.3f},{p2[1]:.3f}")
    return " ".join(d) + " Z"


def sym_blob(half):
    """Smooth symmetric outline from right-half points listed top to bottom (x > 0)."""
    pts = [(0.0, half[0][1] - 0.0)] if half[0][0] != 0 else []
    pts = list(half) + [(-x, y) for (x, y) in reversed(half) if x != 0]
    return smooth_closed(pts)


def wobbly(cx, cy, rx, ry, rng, n=14, amount=0.12):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uniform(-amount, amount)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


USOFT = ('<filter id="usoft" x="-50%" y="-50%" width="200%" height="200%">'
         '<feGaussianBlur stdDeviation="0.035"/></filter>'
         '<filter id="ublur" x="-50%" y="-50%" width="200%" height="200%">'
         '<feGaussianBlur stdDeviation="0.012"/></filter>')


def unit_group(size, body, down=False, scale=0.94, dx=0.0, dy=0.0):
    """Place unit-space art (x, y in -1..1, nose towards -y) in a size x size canvas."""
    s = size / 2 * scale
    sy = -s if down else s
    return (f'<g transform="translate({size / 2 + dx:.2f},{size / 2 + dy:.2f}) '
            f'scale({s:.3f},{sy:.3f})">{body}</g>')


_CACHE = {}


def get(rel):
    """The image registered under rel (rendered once), for compositions such as menus."""
    if rel not in _CACHE:
        for path, fn, _, _ in REGISTRY:
            if path == rel:
                _CACHE[rel] = fn()
                break
    return _CACHE[rel]


def paste(dst, src, x, y, scale=1.0):
    """Composite src centred at (x, y) onto dst, optionally resized."""
    if scale != 1.0:
        h, w = src.shape[:2]
        img = to_image(src).resize((max(1, round(w * scale)), max(1, round(h * scale))), Image.LANCZOS)
        src = np.asarray(img).astype(np.float64) / 255.0
    h, w = src.shape[:2]
    x0, y0 = int(round(x - w / 2)), int(round(y - h / 2))
    H, W = dst.shape[:2]
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0 = max(0, x0), max(0, y0)
    dx1, dy1 = min(W, x0 + w), min(H, y0 + h)
    if dx1 <= dx0 or dy1 <= dy0:
        return dst
    dst[dy0:dy1, dx0:dx1] = over(dst[dy0:dy1, dx0:dx1], src[sy0:sy0 + dy1 - dy0, sx0:sx0 + dx1 - dx0])
    return dst
