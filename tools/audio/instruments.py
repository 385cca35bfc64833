"""Instruments for the music: each renders one note (or hit) as a mono array.

Two families share every part of a song: the human side's bright synths and
punchy electronic drums, and the alien side's darker organic sounds (choir
pads, wooden and breath percussion, flute, marimba, growling bass).
"""
import numpy as np

from dsp import (n_of, times, decay, adsr, sine, lp_gain, hp_gain, bp_gain,
                 fft_filter, shaped_noise, additive, fm)


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def vibrato(n, f, depth=0.006, rate=5.5, delay_s=0.18):
    t = times(n)
    amount = depth * np.clip((t - delay_s) / 0.25, 0, 1)
    return f * (1 + amount * np.sin(2 * np.pi * rate * t))


VOWELS = {  # formant centres (Hz), bandwidth Q and weight
    'oo': [(320, 4, 1.0), (800, 5, 0.5), (2500, 8, 0.1)],
    'ah': [(750, 4, 1.0), (1150, 5, 0.7), (2600, 8, 0.25)],
    'oh': [(500, 4, 1.0), (900, 5, 0.6), (2450, 8, 0.15)],
}


def formant(fk, vowel):
    return sum(w * bp_gain(fk, c, q) for c, q, w in VOWELS[vowel])


# --- human side ---------------------------------------------------------------

def h_bass(midi, dur, vel, rng):
    n = n_of(dur + 0.08)
    f = hz(midi)
    t = times(n)
    fc = 180 + 1800 * vel * np.exp(-t / 0.09)
    env = adsr(n, 0.004, 0.25, 0.75, 0.04, dur)
    x = additive(f, n, lambda k, fk: lp_gain(fk, fc, 2.2, 4) / k, 60)
    return (0.75 * x + 0.45 * sine(f, n)) * env


def h_pad(midi, dur, vel, rng):
    # Detuned saw stack: the bright chord bed.
    n = n_of(dur + 0.35)
    env = adsr(n, 0.06, 0.5, 0.7, 0.25, dur)
    out = np.zeros(n)
    for d in (-0.011, -0.004, 0.0, 0.005, 0.012):
        out += additive(hz(midi) * (1 + d), n, lambda k, fk: lp_gain(fk, 3200, 0.8) / k, 40, phase_seed=int(1e4 * (d + 1)))
    return out * env * 0.3


def h_stab(midi, dur, vel, rng):
    n = n_of(dur + 0.15)
    t = times(n)
    fc = 600 + 4500 * np.exp(-t / 0.07)
    env = adsr(n, 0.003, 0.12, 0.4, 0.08, dur)
    out = np.zeros(n)
    for d in (-0.006, 0.006):
        out += additive(hz(midi) * (1 + d), n, lambda k, fk: lp_gain(fk, fc, 1.4) / k, 40)
    return out * env * 0.5


def h_arp(midi, dur, vel, rng):
    # Square pluck; only odd harmonics, filter snapping shut.
    n = n_of(dur + 0.12)
    t = times(n)
    fc = 700 + 5000 * vel * np.exp(-t / 0.05)
    x = additive(hz(midi), n, lambda k, fk: (k % 2) * lp_gain(fk, fc, 1.8) / k, 40)
    return x * decay(n, 0.16, 0.002)


def h_lead(midi, dur, vel, rng):
    n = n_of(dur + 0.15)
    f = vibrato(n, hz(midi))
    env = adsr(n, 0.008, 0.3, 0.8, 0.08, dur)
    x = additive(f, n, lambda k, fk: lp_gain(fk, 4200, 1.0) / k, 50)
    x += 0.6 * additive(f * 1.004, n, lambda k, fk: (k % 2) * lp_gain(fk, 3000, 1.0) / k, 50)
    return x * env * 0.7


def h_twang(midi, dur, vel, rng):
    # Plucked, twangy string with a little bend into the note: the space-western lead.
    n = n_of(dur + 0.4)
    t = times(n)
    f = hz(midi) * (1 - 0.02 * np.exp(-t / 0.03))
    f = vibrato(n, f, 0.008, 6.0, 0.12)
    tau = 0.45 + 0.6 * dur
    x = additive(f, n, lambda k, fk: np.abs(np.sin(np.pi * k * 0.13)) / k
                 * np.exp(-t * (1 + 0.25 * k ** 1.4) / tau) * hp_gain(fk, 250), 40)
    gate = adsr(n, 0.001, 1.0, 1.0, 0.12, dur + 0.2)
    return np.tanh(2.2 * x) * gate * 0.8


def h_bell(midi, dur, vel, rng):
    n = n_of(dur + 1.2)
    x = fm(hz(midi), n, 3.5, 1.4 * decay(n, 0.4)) * decay(n, 0.9, 0.002)
    return x * 0.5 + 0.3 * sine(hz(midi) * 2, n) * decay(n, 0.3)


def h_kick(vel, rng):
    n = n_of(0.45)
    t = times(n)
    f = 48 + 130 * np.exp(-t / 0.035)
    body = sine(f) * decay(n, 0.22, 0.001)
    click = shaped_noise(n, rng, lambda fr, tt: lp_gain(fr, 5000) * hp_gain(fr, 1500)) * decay(n, 0.004)
    return np.tanh(1.6 * (body + 0.35 * click)) * vel


def h_snare(vel, rng):
    n = n_of(0.3)
    tone = sine(185 * (1 + 0.3 * np.exp(-times(n) / 0.01)), n) * decay(n, 0.06)
    noise = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 4000, 0.5) + 0.4 * hp_gain(fr, 7000)) * decay(n, 0.11, 0.001)
    return (0.6 * tone + 0.75 * noise) * vel


def h_clap(vel, rng):
    n = n_of(0.3)
    noise = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 1600, 1.2))
    env = np.zeros(n)
    for i, d in enumerate([0.0, 0.011, 0.022]):
        k = n_of(d)
        env[k:] += decay(n - k, 0.009 if i < 2 else 0.13, 0.0005)
    return noise * env * 0.7 * vel


def h_hat(vel, rng, open_=False):
    n = n_of(0.4 if open_ else 0.08)
    metal = sum(np.sign(sine(f, n, offset=rng.random())) for f in (317, 421, 539, 667, 811, 967))
    x = fft_filter(metal * 0.25 + 0.6 * rng.standard_normal(n), lambda fr: hp_gain(fr, 7500, 0.9, 4))
    return x * decay(n, 0.16 if open_ else 0.025, 0.0005) * vel * 0.5


def h_ohat(vel, rng):
    return h_hat(vel, rng, True)


def h_crash(vel, rng):
    n = n_of(2.5)
    x = shaped_noise(n, rng, lambda fr, tt: hp_gain(fr, 3000 + 2000 * np.exp(-tt / 0.3)) * lp_gain(fr, 14000))
    return x * decay(n, 0.7, 0.002) * vel * 0.45


def h_tom(vel, rng, base=110.0):
    n = n_of(0.4)
    f = base * (1 + 0.6 * np.exp(-times(n) / 0.04))
    return (sine(f) * decay(n, 0.18) + 0.2 * shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 2000, 1.0)) * decay(n, 0.02)) * vel


# --- alien side -----------------------------------------------------------------

def a_bass(midi, dur, vel, rng):
    # Round sub with a slow, throaty FM growl.
    n = n_of(dur + 0.15)
    f = hz(midi)
    t = times(n)
    index = 0.6 + 0.9 * vel * (0.5 + 0.5 * np.sin(2 * np.pi * 1.5 * t))
    x = fm(f, n, 1.0, index * decay(n, 0.6, 0.02)) * 0.6 + 0.7 * sine(f, n)
    x = fft_filter(x, lambda fr: lp_gain(fr, 900, 0.9))
    return x * adsr(n, 0.015, 0.4, 0.8, 0.1, dur)


def a_choir(midi, dur, vel, rng, vowel='oo'):
    # Formant-shaped voices, slowly breathing in: the alien chord bed.
    n = n_of(dur + 0.6)
    out = np.zeros(n)
    for i, d in enumerate((-0.007, 0.0, 0.008)):
        f = vibrato(n, hz(midi) * (1 + d), 0.004, 4.5 + 0.7 * i, 0.0)
        out += additive(f, n, lambda k, fk: formant(fk, vowel) / k ** 0.6, 60, phase_seed=11 + i)
    breath = shaped_noise(n, rng, lambda fr, tt: formant(fr, vowel) * lp_gain(fr, 3000)) * 0.08
    return (out * 0.22 + breath) * adsr(n, 0.35, 1.0, 0.9, 0.45, dur)


def a_marimba(midi, dur, vel, rng):
    # Wooden bar: a fundamental with fast-dying inharmonic overtones.
    n = n_of(0.9)
    f = hz(midi)
    x = (sine(f, n) * decay(n, 0.35, 0.001) + 0.5 * sine(f * 3.93, n) * decay(n, 0.05, 0.001)
         + 0.25 * sine(f * 9.2, n) * decay(n, 0.015, 0.0005))
    return x * vel


def a_flute(midi, dur, vel, rng):
    # Breathy flute: near-sine tone, a bit of second harmonic and shaped breath.
    n = n_of(dur + 0.2)
    f = vibrato(n, hz(midi), 0.008, 5.0, 0.15)
    tone = sine(f) + 0.25 * sine(2 * f) + 0.08 * sine(3 * f)
    breath = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, hz(midi) * 2, 2.0) + 0.3 * bp_gain(fr, 3000, 0.7))
    env = adsr(n, 0.05, 0.3, 0.85, 0.12, dur)
    return (tone * 0.8 + 0.18 * breath) * env


def a_drone(midi, dur, vel, rng):
    # Low bowed-sounding drone whose brightness wanders.
    n = n_of(dur + 0.5)
    t = times(n)
    fc = 400 + 250 * np.sin(2 * np.pi * 0.23 * t + 1)
    x = additive(hz(midi), n, lambda k, fk: lp_gain(fk, fc, 1.5) / k, 30)
    return x * adsr(n, 0.5, 1.0, 1.0, 0.5, dur) * 0.5


def a_kick(vel, rng):
    # Deep skin drum: softer attack, longer body than the human kick.
    n = n_of(0.6)
    t = times(n)
    f = 42 + 70 * np.exp(-t / 0.06)
    body = sine(f) * decay(n, 0.3, 0.003)
    skin = shaped_noise(n, rng, lambda fr, tt: lp_gain(fr, 600)) * decay(n, 0.03)
    return (body + 0.3 * skin) * vel


def a_snare(vel, rng):
    # Wooden knock with a breathy tail in place of a snare.
    n = n_of(0.35)
    knock = sine(420 * (1 + 0.15 * np.exp(-times(n) / 0.01)), n) * decay(n, 0.04, 0.0008)
    wood = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 1300, 3.0)) * decay(n, 0.05, 0.0008)
    breath = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 2200, 1.2)) * adsr(n, 0.02, 0.08, 0.0, 0.05, 0.1)
    return (0.6 * knock + 0.7 * wood + 0.35 * breath) * vel


def a_hat(vel, rng):
    # Seed shaker: a soft swell of high noise instead of a metallic tick.
    n = n_of(0.12)
    x = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 6500, 1.5))
    return x * adsr(n, 0.012, 0.03, 0.0, 0.02, 0.04) * vel * 0.45


def a_ohat(vel, rng):
    n = n_of(0.35)
    x = shaped_noise(n, rng, lambda fr, tt: bp_gain(fr, 5000, 1.2))
    return x * adsr(n, 0.04, 0.12, 0.0, 0.05, 0.15) * vel * 0.45


def a_crash(vel, rng):
    # Gong: slowly beating inharmonic partials.
    n = n_of(3.0)
    out = np.zeros(n)
    for i, r in enumerate([1.0, 1.52, 2.03, 2.74, 3.37, 4.21]):
        out += sine(98 * r * (1 + 0.002 * i), n, offset=rng.random()) * decay(n, 1.4 / (1 + 0.3 * i), 0.01) / (1 + 0.4 * i)
    return out * vel * 0.4


def a_tom(vel, rng, base=95.0):
    # Log drum: pitched, woody, short.
    n = n_of(0.45)
    f = base * (1 + 0.15 * np.exp(-times(n) / 0.02))
    return (sine(f) * decay(n, 0.16, 0.001) + 0.3 * sine(f * 2.7, n) * decay(n, 0.04)) * vel


DRUMS = {
    'human': {'kick': h_kick, 'snare': h_snare, 'clap': h_clap, 'hat': h_hat, 'ohat': h_ohat,
              'crash': h_crash, 'tom': h_tom},
    'alien': {'kick': a_kick, 'snare': a_snare, 'clap': a_snare, 'hat': a_hat, 'ohat': a_ohat,
              'crash': a_crash, 'tom': a_tom},
}
