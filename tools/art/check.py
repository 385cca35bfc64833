#!/usr/bin/python3
"""Check the committed art: every texture the game loads exists, loads with SDL2_image
and has the size the manifest documents; sheets divide into whole cells.

    /usr/bin/python3 tools/art/check.py
"""
import ctypes
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))

# the game's texture list, in load order (Tutorial.png appears twice)
TEXTURES = [
    "Assets/MasterShip_SpriteSheet.png", "Assets/PlayerBullet.png", "Assets/SpaceEnemyBullet.png",
    "Assets/Missile.png", "Assets/AlienBullet.png", "Assets/LandMine.png", "Assets/Square.png",
    "Assets/particle.png", "Assets/Fighter.png", "Assets/Corvette.png", "Assets/Frigate.png",
    "Assets/LandMiner.png", "Assets/Scout.png", "Assets/Goliath.png", "Assets/Scarab.png",
    "Assets/Stalker.png", "Assets/Destroyer.png", "Assets/BiologicalCannon.png",
    "Assets/HeadCrab2.png", "Assets/DestroyerTurret.png", "Assets/OneUpPowerUp.png",
    "Assets/LifeRegenPowerUp.png", "Assets/ShieldPowerUp.png", "Assets/RateOfFirePowerUp.png",
    "Assets/StraightShotPowerUp.png", "Assets/SinePowerUp.png", "Assets/RagePowerUp.png",
    "Assets/Bomb.png", "Assets/Sheildsup_SpriteSheet.png", "Assets/Wormhole.png",
    "Assets/AlienWormhole.png", "Assets/Laser.png", "Assets/ShieldBubble.png",
    "Assets/RageBubble.png", "Assets/HumanBossOne.png", "Assets/DragonBoss.png",
    "Assets/DragonBossCharge.png", "Assets/Dreadnought.png", "Assets/HUD/HUD.png",
    "Assets/HUD/PauseScreenControls.png", "Assets/HUD/BossHealth.png", "Assets/HUD/Warning.png",
    "Assets/HUD/Escape.png", "Assets/HUD/HealthDamageGlow.png", "Assets/HUD/Lives.png",
    "Assets/HUD/ShieldBar.png", "Assets/HUD/Bombs0.png", "Assets/HUD/bombs1.png",
    "Assets/HUD/Bombs2.png", "Assets/HUD/Bombs3.png", "Assets/HUD/HostilesDetected.png",
    "Assets/HUD/WarpBar.png", "Assets/SpaceBackground.png", "Assets/SpaceBackground_Layer2.png",
    "Assets/SpaceBackground_Layer3.png", "Assets/SpaceBackground2.png",
    "Assets/SpaceBackground3.png", "Assets/AlienBackground.png",
    "Assets/AlienBackground_Layer2.png", "Assets/AlienBackground_Layer3.png",
    "Assets/DeadBackGround.png", "Assets/AlienBackground2.png", "Assets/AlienBackground3.png",
    "Assets/WinScreen.png", "Assets/MarrowbyLogo.png", "Assets/KestruneLogo.png",
    "Assets/MENUItems/xboxSplash.png", "Assets/MENUItems/MenuBackgroundCropped.png",
    "Assets/MENUItems/LEVELSELECTButton.png", "Assets/MENUItems/MenuExample.jpg",
    "Assets/MENUItems/Tutorial.png", "Assets/MENUItems/LevelSelectButton.png",
    "Assets/MENUItems/CreditButton.png", "Assets/MENUItems/ExitButton.png",
    "Assets/MENUItems/StartButton.png", "Assets/MENUItems/SelectionBar.png",
    "Assets/MENUItems/Tutorial.png", "Assets/MENUItems/CreditList.png",
    "Assets/MENUItems/LevelOneButton.png", "Assets/MENUItems/LevelTwoButton.png",
    "Assets/MENUItems/LevelThreeButton.png", "Assets/MENUItems/LevelFourButton.png",
    "Assets/MENUItems/LevelFiveButton.png", "Assets/MENUItems/HSBackGround.png",
    "Assets/MENUItems/SoundBar.png", "Assets/MENUItems/HighScores.png",
    "Assets/MENUItems/Settings.png", "Assets/MENUItems/ApplyButton.png",
    "Assets/MENUItems/QuitButtonPause.png", "Assets/MENUItems/RestartButton.png",
    "Assets/MENUItems/ReturnButtonPause.png", "Assets/MENUItems/PausedButton.png",
    "Assets/MENUItems/StartScreen.png", "Assets/MENUItems/Cursor.png",
    "Assets/MENUItems/ArrowButtonRight.png", "Assets/MENUItems/ArrowButtonLeft.png",
    "Assets/MENUItems/SFX.png", "Assets/MENUItems/Music.png", "Assets/MENUItems/Resolution.png",
    "Assets/MENUItems/FullScreen_Exit.png", "Assets/MENUItems/Options_Bar.png",
    "Assets/MENUItems/FullScreen_On.png", "Assets/Potato.png", "Assets/Scorpion.png",
]
EXTRA = ["Assets/MENUItems/LoadingScreen.png", "Assets/MENUItems/LoadingPill.png",
         "Assets/HAND_CURSOR_COMIC.cur"]
ANIMATIONS = {"ShipAnimootion.txt": 16, "SheildsUp.txt": 8, "LivesAnimation.txt": 5}

# Enemy fire per side, and the playfield layers of that side. A background pixel bright and
# saturated enough to pass for a shot must keep out of the hue band of that side's fire, as
# the fire is drawn: the texture times each archetype's tint.
FIRE = {"human": ["Assets/SpaceEnemyBullet.png", "Assets/Missile.png", "Assets/Laser.png",
                  "Assets/LandMine.png"],
        "alien": ["Assets/AlienBullet.png"]}
LAYERS = {"human": ["Assets/SpaceBackground.png", "Assets/SpaceBackground2.png",
                    "Assets/SpaceBackground3.png", "Assets/SpaceBackground_Layer2.png",
                    "Assets/SpaceBackground_Layer3.png"],
          "alien": ["Assets/AlienBackground.png", "Assets/AlienBackground2.png",
                    "Assets/AlienBackground3.png", "Assets/AlienBackground_Layer2.png",
                    "Assets/AlienBackground_Layer3.png"]}
SHOT_LIKE = 0.4        # saturation and value from which a pixel can pass for a shot
HUE_MARGIN = 6.0       # degrees added on both sides of a band


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p),
                ("w", ctypes.c_int), ("h", ctypes.c_int)]


def rgba(path):
    from PIL import Image
    import numpy as np
    return np.asarray(Image.open(path).convert("RGBA")).astype(float) / 255


def hsv(rgb):
    """Hue in degrees, saturation and value of an (..., 3) array."""
    import numpy as np
    mx, mn = rgb.max(axis=-1), rgb.min(axis=-1)
    c = mx - mn
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    safe = np.where(c > 0, c, 1)
    h = np.where(mx == r, ((g - b) / safe) % 6, np.where(mx == g, (b - r) / safe + 2, (r - g) / safe + 4))
    return np.where(c > 0, h * 60, 0), np.where(mx > 0, c / np.where(mx > 0, mx, 1), 0), mx


def tints():
    """Texture -> the tints its archetypes draw it with."""
    out = {}
    for name in sorted(os.listdir(CONTENT)):
        if not name.endswith(".txt"):
            continue
        for line in open(os.path.join(CONTENT, name), errors="replace"):
            w = line.split()
            if len(w) >= 10 and w[0] == "Sprite":
                out.setdefault(w[1], set()).add(tuple(float(v) for v in w[7:10]))
    return out


def fire_bands(side, tinted):
    """Hue intervals (degrees, lo may exceed hi across 0) covering 96% of each shot's colours."""
    import numpy as np
    bands = []
    for tex in FIRE[side]:
        a = rgba(os.path.join(CONTENT, tex))
        px = a[a[..., 3] > 0.5][:, :3]
        for tint in sorted(tinted.get(tex, {(1.0, 1.0, 1.0)})):
            h, s, v = hsv(np.clip(px * np.array(tint), 0, 1))
            h = h[(s > 0.3) & (v > 0.25)]
            if not len(h):
                continue
            # Turn the hues so the widest empty gap sits at 0 before taking percentiles.
            srt = np.sort(h)
            gaps = np.diff(np.concatenate([srt, [srt[0] + 360]]))
            turn = srt[(int(np.argmax(gaps)) + 1) % len(srt)]
            lo, hi = np.percentile((h - turn) % 360, [2, 98])
            bands.append((tex, tint, (lo + turn - HUE_MARGIN) % 360, (hi + turn + HUE_MARGIN) % 360))
    return bands


def in_band(h, lo, hi):
    return (h >= lo) & (h <= hi) if lo <= hi else (h >= lo) | (h <= hi)


def hue_problems(report=print):
    """Background pixels that could pass for enemy fire on their side."""
    problems = []
    tinted = tints()
    for side in FIRE:
        bands = fire_bands(side, tinted)
        for tex in LAYERS[side]:
            a = rgba(os.path.join(CONTENT, tex))
            h, s, v = hsv(a[..., :3])
            shot_like = (s >= SHOT_LIKE) & (v >= SHOT_LIKE) & (a[..., 3] > 0.1)
            for fire, tint, lo, hi in bands:
                n = int((shot_like & in_band(h, lo, hi)).sum())
                if n:
                    problems.append(f"{tex}: {n} pixels in the hue band of {fire} x {tint} "
                                    f"({lo:.0f}..{hi:.0f} degrees)")
    for side in FIRE:
        for fire, tint, lo, hi in fire_bands(side, tinted):
            report(f"{side} fire {fire} x {tint}: hues {lo:.0f}..{hi:.0f}")
    return problems


def main():
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    img.IMG_Load.restype = ctypes.POINTER(Surface)
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    manifest = {}
    for line in open(os.path.join(HERE, "MANIFEST.md")):
        m = re.match(r"\| (\S+) \| (\d+) x (\d+) \| (\S+(?: x \d+)?) \|", line)
        if m and m.group(1) not in manifest:   # first table only
            manifest[m.group(1)] = (int(m.group(2)), int(m.group(3)), m.group(4))
    bad = []
    for rel in dict.fromkeys(TEXTURES + EXTRA):
        path = os.path.join(CONTENT, rel)
        if not os.path.isfile(path):
            bad.append(f"missing: {rel}")
            continue
        s = img.IMG_Load(path.encode())
        if not s:
            bad.append(f"SDL2_image cannot load: {rel}")
            continue
        w, h = s.contents.w, s.contents.h
        sdl.SDL_FreeSurface(s)
        if rel not in manifest:
            bad.append(f"not in manifest: {rel}")
            continue
        mw, mh, grid = manifest[rel]
        if (w, h) != (mw, mh):
            bad.append(f"{rel}: {w} x {h}, manifest says {mw} x {mh}")
        if grid != "-":
            cols, rows = map(int, grid.split(" x "))
            if w % cols or h % rows:
                bad.append(f"{rel}: {w} x {h} does not split into {grid}")
    if open(os.path.join(CONTENT, "Assets/MENUItems/MenuExample.jpg"), "rb").read(3) != b"\xff\xd8\xff":
        bad.append("MenuExample.jpg is not a JPEG")
    cur = open(os.path.join(CONTENT, "Assets/HAND_CURSOR_COMIC.cur"), "rb").read(4)
    if cur != b"\0\0\2\0":
        bad.append("HAND_CURSOR_COMIC.cur is not a cursor file")
    for name, cells in ANIMATIONS.items():
        words = open(os.path.join(CONTENT, name)).read().split()
        n = int(words[0])
        pairs = list(zip(words[1::2], words[2::2]))
        if n != cells or len(pairs) != n or any(not -1 <= int(nx) < n for _, nx in pairs):
            bad.append(f"{name}: malformed")
    bad += hue_problems()
    for b in bad:
        print(b)
    print(f"{len(set(TEXTURES))} textures + {len(EXTRA)} more checked, {len(bad)} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
