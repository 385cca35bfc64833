"""Sound effects: one function per file, each seeded on its own.

Every effect is mono and mastered hot: the game plays effects at 25 of 255
against music at 200, so effects must be as loud as a file allows to carry
over the music. Each is normalised to one momentary loudness with its peak
rounded off under the ceiling; the records the game plays five times louder
(hits on the ship, the mine) are trimmed down so they stand out without
swamping the mix.
"""
import numpy as np

from dsp import (SR, n_of, times, ramp, exp_sweep, decay, adsr, saw, square, sine, tri,
                 lp_gain, hp_gain, bp_gain, fft_filter, shaped_noise, additive, fm,
                 fade, place, soft_limit, momentary_max)

TARGET_LUFS = -8.0
CEILING = 10 ** (-1.5 / 20)   # -1.5 dBFS, headroom for resampling in the mixer
# dB under the target: the records the sound manager plays at five times the volume (hits on
# the ship, the mine), and the explosions, which pile up when a wave dies at once.
TRIM = {name: -12.0 for name in ('ElecEnergy_ImpactSpark02.wav', 'ElecEnergy_ImpactSpark04.wav',
                                'ElecEnergy_ImpactSpark05.wav', 'ElecEnergy_ImpactSpark07.wav',
                                'EnergyRifle_Impact1.wav', 'EnergyRifle_Impact2.wav',
                                'EnergyRifle_Impact3.wav', 'HealthStation_Activate.wav')}
TRIM.update({f'Explo_EnergyFireBall0{i}.wav': -3.0 for i in (1, 3, 4, 5, 6, 7)})
LOUD = -12.0                  # records trimmed this far or more also peak 12 dB lower
MAX_SQUASH = 0.3              # most of a sound's samples the limiter may round off
MAX_BACKOFF = 6               # dB a sound may stay under its target to keep its shape


# --- building blocks -------------------------------------------------------

def boom(n, f0, f1, tau, sweep=0.08):
    """Sub thump: a sine gliding down fast, decaying."""
    f = np.maximum(f1, f1 + (f0 - f1) * np.exp(-times(n) / sweep))
    return sine(f) * decay(n, tau, 0.002)


def noise_sweep(n, rng, fc0, fc1, tau_fc, q=0.707, poles=2, hp=20.0):
    """Noise through a lowpass falling from fc0 towards fc1 with time constant tau_fc."""
    def g(f, t):
        fc = fc1 + (fc0 - fc1) * np.exp(-t / tau_fc)
        return lp_gain(f, fc, q, poles) * hp_gain(f, hp)
    return shaped_noise(n, rng, g)


def band_noise(n, rng, centre, q):
    """Noise through a band-pass whose centre follows the curve centre(t)."""
    def g(f, t):
        return bp_gain(f, centre(t), q)
    return shaped_noise(n, rng, g)


def crackle(n, rng, rate, tau, lo=1500.0, hi=9000.0, decay_tau=0.3):
    """Sparse random sparks that thin out over time."""
    t = times(n)
    p = rate / SR * np.exp(-t / decay_tau)
    hits = (rng.random(n) < p) * rng.uniform(-1, 1, n)
    k = np.exp(-np.arange(n_of(tau * 6)) / (tau * SR))
    x = np.convolve(hits, k)[:n]
    return fft_filter(x, lambda f: hp_gain(f, lo) * lp_gain(f, hi))


def buzz(n, rng, f, gate_rate):
    """Electrical buzz switched on and off at random: arcing."""
    steps = max(1, int(n * gate_rate / SR))
    gates = (rng.random(steps + 1) < 0.6).astype(float)
    g = np.repeat(gates, int(np.ceil(n / steps)))[:n]
    g = np.convolve(g, np.ones(64) / 64, mode='same')
    return saw(f, n) * g


def metal(n, rng, base, partials, tau):
    """Inharmonic ringing partials: struck metal."""
    out = np.zeros(n)
    for i, r in enumerate(partials):
        out += sine(base * r, n, offset=rng.random()) * decay(n, tau / (1 + 0.4 * i)) / (1 + i * 0.5)
    return out


# --- shots -------------------------------------------------------------------

def player_shot(rng):
    # Fired many times a second: short, punchy, a falling bright zap.
    n = n_of(0.17)
    f = exp_sweep(n, 2200, 260, 0.6)
    tone = 0.55 * square(f, duty=0.3) + 0.45 * saw(f * 1.5)
    tone = fft_filter(tone, lambda fr: lp_gain(fr, 6000))
    click = noise_sweep(n, rng, 9000, 800, 0.01) * decay(n, 0.008)
    return tone * decay(n, 0.045) + 0.6 * click + 0.5 * boom(n, 180, 70, 0.04, 0.02)


def human_shot(rng):
    # Enemy fire on the human side: a clean, higher "pew" with a little ring.
    n = n_of(0.24)
    f = exp_sweep(n, 3000, 520, 0.5)
    tone = fm(f, n, 1.0, 1.6 * decay(n, 0.05)) + 0.35 * tri(f * 0.5)
    return tone * decay(n, 0.07, 0.001) + 0.15 * noise_sweep(n, rng, 7000, 2000, 0.02) * decay(n, 0.01)


def alien_shot(rng):
    # Enemy fire on the alien side: a wet, gurgling bloop.
    n = n_of(0.3)
    t = times(n)
    f = exp_sweep(n, 620, 170, 0.8) * (1 + 0.12 * np.sin(2 * np.pi * 28 * t))
    tone = fm(f, n, 0.5, 2.5 * decay(n, 0.12))
    vowel = additive(f, n, lambda k, fk: (bp_gain(fk, 700, 3) + 0.6 * bp_gain(fk, 1200, 4)) / k ** 0.5, 30)
    env = decay(n, 0.1, 0.006)
    return (0.6 * tone + 0.5 * vowel) * env


# --- explosions ---------------------------------------------------------------

def explosion(rng, dur, fc0, fc1, tau_fc, boom_f, boom_tau, crack, fire=0.0, second=None, tail=0.5):
    """Layered blast: filtered noise body, sub boom, crackle, optional energy tone."""
    n = n_of(dur)
    body = noise_sweep(n, rng, fc0, fc1, tau_fc, q=0.9, poles=3, hp=35) * decay(n, tail * 0.45, 0.003)
    rumble = noise_sweep(n, rng, 400, 90, 0.4, poles=4) * decay(n, tail, 0.03)
    out = body + 1.2 * rumble + 0.9 * boom(n, boom_f * 2.5, boom_f, boom_tau)
    if crack:
        out += crack * crackle(n, rng, 120, 0.004, decay_tau=dur * 0.35)
    if fire:
        f = exp_sweep(n, 900, 60, 0.5)
        out += fire * fm(f, n, 1.41, 3 * decay(n, 0.3)) * decay(n, dur * 0.25, 0.01)
    if second:
        at, scale = second
        sub = explosion(rng, dur - at, fc0 * 0.7, fc1, tau_fc, boom_f * 0.8, boom_tau, crack * 0.5, 0, None, tail)
        place(out, sub * scale, n_of(at))
    return out


def explo_01(rng):
    return explosion(rng, 1.1, 7000, 250, 0.12, 55, 0.25, 0.5)


def explo_03(rng):
    return explosion(rng, 1.3, 5000, 180, 0.2, 45, 0.35, 0.3, fire=0.35)


def explo_04(rng):
    return explosion(rng, 0.9, 9000, 400, 0.07, 70, 0.18, 0.8)


def explo_05(rng):
    return explosion(rng, 1.5, 6000, 200, 0.15, 50, 0.3, 0.4, second=(0.22, 0.8))


def explo_06(rng):
    return explosion(rng, 1.4, 4000, 150, 0.25, 40, 0.4, 0.2, fire=0.55, tail=0.6)


def explo_07(rng):
    return explosion(rng, 1.6, 8000, 220, 0.1, 48, 0.3, 1.0, fire=0.25, second=(0.35, 0.6), tail=0.7)


# --- impacts on the player ----------------------------------------------------

def spark(rng, dur, buzz_f, rate, bright):
    """Electric impact: a crack, arcing buzz and sparks."""
    n = n_of(dur)
    crack = noise_sweep(n, rng, 12000, 2500, 0.02, hp=1200) * decay(n, 0.02)
    arc = buzz(n, rng, buzz_f * (1 + 0.05 * np.sin(2 * np.pi * 7 * times(n))), 90)
    arc = fft_filter(arc, lambda f: bp_gain(f, bright, 0.8)) * decay(n, dur * 0.35, 0.004)
    sparks = crackle(n, rng, rate, 0.002, lo=2500, decay_tau=dur * 0.4)
    hit = boom(n, 300, 90, 0.05, 0.015)
    return 0.9 * crack + 0.7 * arc + 0.7 * sparks + 0.6 * hit


def spark_02(rng):
    return spark(rng, 0.35, 110, 300, 2500)


def spark_04(rng):
    return spark(rng, 0.42, 75, 200, 1800)


def spark_05(rng):
    return spark(rng, 0.3, 150, 450, 3200)


def spark_07(rng):
    return spark(rng, 0.5, 95, 250, 2200)


def impact(rng, dur, thud_f, ring, partials):
    """Energy round hitting the hull: thud, bright burst and a metallic ring."""
    n = n_of(dur)
    thud = boom(n, thud_f * 3, thud_f, 0.09, 0.02)
    burst = noise_sweep(n, rng, 8000, 1200, 0.03, hp=400) * decay(n, 0.035)
    clang = metal(n, rng, ring, partials, dur * 0.3)
    zap = sine(exp_sweep(n, 1800, 300, 0.5)) * decay(n, 0.04)
    return thud + 0.8 * burst + 0.35 * clang + 0.3 * zap


def impact_1(rng):
    return impact(rng, 0.4, 70, 520, [1.0, 2.76, 5.4, 8.93])


def impact_2(rng):
    return impact(rng, 0.45, 60, 410, [1.0, 2.32, 4.25, 6.63])


def impact_3(rng):
    return impact(rng, 0.38, 85, 640, [1.0, 1.59, 2.92, 4.16])


# --- game events -------------------------------------------------------------

def pick_up(rng):
    # Force field switching on around the ship: a rising sparkle arpeggio.
    n = n_of(0.65)
    out = np.zeros(n)
    for i, semi in enumerate([0, 4, 7, 12, 16]):
        f = 1046.5 * 2 ** (semi / 12)
        m = n - n_of(0.055 * i)
        note = (sine(f, m) + 0.4 * sine(f * 2.01, m) + 0.25 * tri(f * 0.5, m)) * decay(m, 0.16, 0.003)
        place(out, note * (0.8 + 0.05 * i), n_of(0.055 * i))
    field = band_noise(n, rng, lambda t: 800 + 9000 * np.minimum(t / 0.45, 1.0), 4.0)
    field *= ramp(n, [(0, 0), (0.05, 0.3), (0.4, 0.25), (0.65, 0)])
    return out + field


def side_shift(rng):
    # Through the wormhole: a warping dive, the vibrato speeding up as it shrinks.
    n = n_of(0.95)
    t = times(n)
    rate = 6 + 30 * t
    depth = 0.06 + 0.2 * t
    f = exp_sweep(n, 1400, 160, 0.9) * (1 + depth * np.sin(2 * np.pi * np.cumsum(rate) / SR))
    tone = saw(f) * 0.5 + sine(f * 0.5) * 0.6
    tone = fft_filter(tone, lambda fr: lp_gain(fr, 5000, 1.2))
    swirl = band_noise(n, rng, lambda tt: 3000 * np.exp(-tt * 2.5) + 300, 3.0)
    env = ramp(n, [(0, 0), (0.02, 1), (0.6, 0.8), (0.95, 0)])
    return (tone + 0.6 * swirl) * env


def mine_armed(rng):
    # A landmine wakes: two rising beeps over a charging hum.
    n = n_of(0.62)
    out = np.zeros(n)
    for i, f in enumerate([988.0, 1480.0]):
        m = n_of(0.11)
        b = (square(f, m, 0.5) * 0.5 + sine(f, m)) * adsr(m, 0.003, 0.05, 0.7, 0.02, 0.09)
        place(out, b, n_of(0.16 * i))
    hum_f = exp_sweep(n, 110, 330, 1.0)
    hum = fft_filter(saw(hum_f), lambda f: lp_gain(f, 1500)) * ramp(n, [(0, 0), (0.3, 0.3), (0.55, 0.35), (0.62, 0)])
    return out + hum


def klaxon(rng):
    # Boss warning: two honks of a klaxon, each sliding up then holding.
    n = n_of(1.6)
    out = np.zeros(n)
    for i in range(2):
        m = n_of(0.68)
        f = 280 + 170 * (1 - np.exp(-times(m) / 0.09))
        horn = saw(f) + 0.7 * square(f * 1.005)
        horn = fft_filter(horn, lambda fr: bp_gain(fr, 900, 0.7) + 0.4 * bp_gain(fr, 2400, 2.0))
        horn *= adsr(m, 0.01, 0.2, 0.9, 0.03, 0.6)
        place(out, horn, n_of(0.8 * i))
    return out


def bomb_launch(rng):
    # Heavy launch: a deep kick, a rising energy sweep and a whoosh away.
    n = n_of(1.2)
    kick = boom(n, 160, 38, 0.3, 0.05)
    f = exp_sweep(n, 70, 700, 0.7)
    sweep = fft_filter(saw(f) + saw(f * 1.01), lambda fr: lp_gain(fr, 2500, 1.5)) * ramp(n, [(0, 0), (0.05, 0.5), (0.7, 0.35), (1.2, 0)])
    whoosh = band_noise(n, rng, lambda t: 300 * 12 ** np.minimum(t / 0.8, 1.0), 1.5)
    whoosh *= ramp(n, [(0, 0), (0.1, 0.9), (0.6, 0.6), (1.2, 0)])
    return 1.1 * kick + 0.4 * sweep + whoosh


def laser_charge(rng):
    # A beam weapon spooling up: rising whine with a tremolo that speeds up.
    n = n_of(1.25)
    t = times(n)
    f = exp_sweep(n, 180, 1500, 0.8)
    trem = 0.75 + 0.25 * np.sin(2 * np.pi * np.cumsum(4 + 26 * t) / SR)
    tone = (saw(f) * 0.35 + sine(f) * 0.7 + sine(f * 2.0) * 0.3) * trem
    tone = fft_filter(tone, lambda fr: lp_gain(fr, 7000))
    hiss = band_noise(n, rng, lambda tt: 1000 + 5000 * tt, 2.0) * 0.25
    env = ramp(n, [(0, 0), (0.15, 0.5), (1.05, 1.0), (1.25, 0)])
    return (tone + hiss) * env


def meteor(rng):
    # A rock tumbling past: a band of noise sweeping up and down, with rumble.
    n = n_of(1.5)
    centre = lambda t: 350 + 2600 * np.exp(-((t - 0.62) / 0.28) ** 2)
    air = band_noise(n, rng, centre, 1.2)
    rumble = noise_sweep(n, rng, 250, 120, 1.0, poles=4)
    env = ramp(n, [(0, 0), (0.5, 0.9), (0.7, 1.0), (1.5, 0)]) ** 1.5
    return (air + 1.2 * rumble) * env


def menu_move(rng):
    # Highlight moves: a tiny upward blip.
    n = n_of(0.09)
    f = exp_sweep(n, 1300, 2000, 0.5)
    return (sine(f) + 0.25 * sine(f * 2)) * adsr(n, 0.002, 0.03, 0.3, 0.02, 0.06)


def menu_extra(rng):
    # A short zoom upwards.
    n = n_of(0.26)
    f = exp_sweep(n, 350, 1700, 1.0)
    tone = fft_filter(saw(f), lambda fr: lp_gain(fr, 3500, 1.3))
    air = band_noise(n, rng, lambda t: 600 + 16000 * t, 2.5) * 0.4
    return (tone * 0.6 + air) * ramp(n, [(0, 0), (0.02, 0.8), (0.2, 1.0), (0.26, 0)])


def menu_confirm(rng):
    # Choice made: a bright two-note chime with a quick zoom under it.
    n = n_of(0.42)
    out = np.zeros(n)
    for i, f in enumerate([1318.5, 1975.5]):
        m = n - n_of(0.07 * i)
        note = (sine(f, m) + 0.35 * sine(f * 2, m) + 0.2 * sine(f * 3.01, m)) * decay(m, 0.14, 0.002)
        place(out, note, n_of(0.07 * i))
    f = exp_sweep(n, 500, 2400, 0.7)
    zoom = fft_filter(saw(f), lambda fr: lp_gain(fr, 3000)) * ramp(n, [(0, 0), (0.01, 0.25), (0.12, 0.0), (0.42, 0)])
    return out + zoom


# File name -> (generator, seed). Names are the ones the sound manager loads.
EFFECTS = {
    'EnergyRifle_Shot12.wav': (player_shot, 12),
    'EnergyRifle_Shot06.wav': (human_shot, 6),
    'EnergyRifle_Shot20.wav': (alien_shot, 20),
    'Explo_EnergyFireBall01.wav': (explo_01, 101),
    'Explo_EnergyFireBall03.wav': (explo_03, 103),
    'Explo_EnergyFireBall04.wav': (explo_04, 104),
    'Explo_EnergyFireBall05.wav': (explo_05, 105),
    'Explo_EnergyFireBall06.wav': (explo_06, 106),
    'Explo_EnergyFireBall07.wav': (explo_07, 107),
    'SciFi_ForceField_Activate3.wav': (pick_up, 3),
    'ElecEnergy_ImpactSpark02.wav': (spark_02, 202),
    'ElecEnergy_ImpactSpark04.wav': (spark_04, 204),
    'ElecEnergy_ImpactSpark05.wav': (spark_05, 205),
    'ElecEnergy_ImpactSpark07.wav': (spark_07, 207),
    'EnergyRifle_Impact1.wav': (impact_1, 301),
    'EnergyRifle_Impact2.wav': (impact_2, 302),
    'EnergyRifle_Impact3.wav': (impact_3, 303),
    'Laser_ShrinkRayShot.wav': (side_shift, 7),
    'HealthStation_Activate.wav': (mine_armed, 8),
    'Alarm_Klaxon_Loop2.wav': (klaxon, 2),
    'EnergyWeapon_Launch01.wav': (bomb_launch, 11),
    'LaserBeam_Charge_Loop1.wav': (laser_charge, 9),
    'Whoosh_MeteorPassby01.wav': (meteor, 10),
    'Menu_Zoom06.wav': (menu_move, 14),
    'Menu_Zoom01.wav': (menu_extra, 15),
    'Menu_Zoom02.wav': (menu_confirm, 13),
}


def limited(x, target, ceiling):
    """Match loudness to the target; round off peaks that would pass the ceiling."""
    for _ in range(12):
        x = x * 10 ** ((target - momentary_max(x)) / 20)
        if np.abs(x).max() <= ceiling:
            break
        x = soft_limit(x, ceiling)
    if np.abs(x).max() > ceiling:
        x *= ceiling / np.abs(x).max()
    return x


def normalise(x, target=TARGET_LUFS, ceiling=CEILING):
    """Loudness at the target, unless reaching it would flatten the sound: a short zap
    needs far more gain than a long blast to fill a 400 ms window, and past a point the
    limiter turns it into a buzz. Then back off a decibel at a time, at most MAX_BACKOFF."""
    x = x - x.mean()
    for backoff in range(MAX_BACKOFF + 1):
        y = limited(x, target - backoff, ceiling)
        if (np.abs(y) > 0.7 * ceiling).mean() <= MAX_SQUASH:
            break
    return fade(y, 0.0005, 0.004)


def render(name):
    fn, seed = EFFECTS[name]
    # The louder records also peak 12 dB lower: a burst of hits (a beam, a ram) stacks
    # several of them at once and must not clip.
    trim = TRIM.get(name, 0.0)
    return normalise(fn(np.random.default_rng(seed)), TARGET_LUFS + trim, CEILING / 4 if trim <= LOUD else CEILING)
