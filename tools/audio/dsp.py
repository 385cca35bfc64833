"""Small synthesis toolkit shared by the effect and music generators.

Everything is numpy on float64 at 44.1 kHz; randomness always comes from a
seeded Generator passed in, so outputs are reproducible byte for byte.
"""
import wave

import numpy as np

SR = 44100


def n_of(dur):
    return int(round(dur * SR))


def times(n):
    return np.arange(n) / SR


def ramp(n, points):
    """Piecewise-linear curve through (time, value) points, n samples long."""
    pts = np.asarray(points, dtype=float)
    return np.interp(times(n), pts[:, 0], pts[:, 1])


def exp_sweep(n, f0, f1, curve=1.0):
    """Exponential glide from f0 to f1 over n samples (curve > 1 glides late)."""
    x = np.linspace(0.0, 1.0, n) ** curve
    return f0 * (f1 / f0) ** x


def decay(n, tau, attack=0.002):
    t = times(n)
    env = np.exp(-t / tau)
    a = max(1, n_of(attack))
    env[:a] *= np.linspace(0.0, 1.0, a)
    return env


def adsr(n, a, d, s, r, hold):
    """Attack/decay/sustain for `hold` seconds, then release r; n samples total."""
    t = times(n)
    env = np.where(t < a, t / max(a, 1e-6), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-6)))
    rel = t > hold
    if rel.any():
        at_hold = env[min(n - 1, n_of(hold))]
        env[rel] = at_hold * np.exp(-(t[rel] - hold) / max(r, 1e-6))
    return env


def phase(freq):
    """Running phase in cycles for a frequency curve (Hz)."""
    return np.cumsum(np.broadcast_to(freq, np.shape(freq))) / SR


def _blep(p, dt):
    out = np.zeros_like(p)
    lo = p < dt
    x = p[lo] / dt[lo]
    out[lo] = 2 * x - x * x - 1
    hi = p > 1 - dt
    x = (p[hi] - 1) / dt[hi]
    out[hi] = x * x + 2 * x + 1
    return out


def saw(freq, n=None, offset=0.0):
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,) if n else np.shape(freq)).copy()
    p = np.mod(phase(f) + offset, 1.0)
    dt = np.clip(f / SR, 1e-6, 0.5)
    return 2 * p - 1 - _blep(p, dt)


def square(freq, n=None, duty=0.5):
    return 0.5 * (saw(freq, n) - saw(freq, n, offset=duty))


def sine(freq, n=None, offset=0.0):
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,) if n else np.shape(freq))
    return np.sin(2 * np.pi * (phase(f) + offset))


def tri(freq, n=None):
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,) if n else np.shape(freq))
    p = np.mod(phase(f) + 0.25, 1.0)
    return 4 * np.abs(p - 0.5) - 1


def lp_gain(f, fc, q=0.707, poles=2):
    r = f / np.maximum(fc, 1.0)
    g = 1.0 / np.sqrt((1 - r * r) ** 2 + (r / q) ** 2)
    return g ** (poles / 2)


def hp_gain(f, fc, q=0.707, poles=2):
    r = np.maximum(f, 1e-3) / np.maximum(fc, 1.0)
    g = r * r / np.sqrt((1 - r * r) ** 2 + (r / q) ** 2)
    return g ** (poles / 2)


def bp_gain(f, fc, q=1.0):
    r = np.maximum(f, 1e-3) / np.maximum(fc, 1.0)
    return (r / q) / np.sqrt((1 - r * r) ** 2 + (r / q) ** 2)


def fft_filter(x, gain):
    """Static filter: gain(freqs) -> magnitude response applied in the spectrum."""
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / SR)
    return np.fft.irfft(spectrum * gain(f), len(x))


def shaped_noise(n, rng, gain, frame=1024, hop=256):
    """Noise whose spectrum follows gain(freqs[None, :], t[:, None]) over time.

    Random spectra per frame, shaped, windowed and overlap-added: a
    time-varying filter without any per-sample loop.
    """
    frames = n // hop + 4
    f = np.fft.rfftfreq(frame, 1.0 / SR)[None, :]
    t = ((np.arange(frames) * hop - frame / 2) / SR)[:, None]
    t = np.maximum(t, 0.0)
    spectrum = rng.standard_normal((frames, f.shape[1])) + 1j * rng.standard_normal((frames, f.shape[1]))
    spectrum *= gain(f, t)
    win = np.hanning(frame)
    blocks = np.fft.irfft(spectrum, frame, axis=1) * win
    out = np.zeros(frames * hop + frame)
    for i in range(frames):
        out[i * hop:i * hop + frame] += blocks[i]
    out = out[frame // 2:frame // 2 + n]
    return out * np.sqrt(frame / 3.0)  # unit RMS for a flat gain


def additive(f0, n, amp, k_max=80, phase_seed=None):
    """Harmonic oscillator: amp(k, fk) gives each harmonic's amplitude over time.

    Lets filter sweeps and formants be exact and alias-free: harmonics above
    the Nyquist limit are skipped.
    """
    f0 = np.broadcast_to(np.asarray(f0, dtype=float), (n,))
    ph = 2 * np.pi * phase(f0)
    out = np.zeros(n)
    top = float(np.max(f0))
    offs = np.zeros(k_max + 1) if phase_seed is None else np.random.default_rng(phase_seed).random(k_max + 1) * 2 * np.pi
    for k in range(1, k_max + 1):
        if k * top > SR * 0.45:
            break
        a = amp(k, k * f0)
        if np.isscalar(a) and a == 0:
            continue
        out += a * np.sin(k * ph + offs[k])
    return out


def fm(fc, n, ratio, index, fb=None):
    """Two-operator FM: carrier fc with a modulator at fc*ratio, index curve."""
    fc = np.broadcast_to(np.asarray(fc, dtype=float), (n,))
    mod = np.sin(2 * np.pi * phase(fc * ratio))
    return np.sin(2 * np.pi * phase(fc) + index * mod)


def fade(x, t_in=0.001, t_out=0.005):
    x = x.copy()
    a, b = n_of(t_in), n_of(t_out)
    if a:
        x[..., :a] *= np.linspace(0, 1, a)
    if b:
        x[..., -b:] *= np.linspace(1, 0, b)
    return x


def place(buf, x, at, gain=1.0):
    """Mix x into buf starting at sample `at`, clipping at the end."""
    if at >= buf.shape[-1]:
        return
    m = min(x.shape[-1], buf.shape[-1] - at)
    buf[..., at:at + m] += gain * x[..., :m]


def soft_limit(x, ceiling):
    """Leave everything below 70 % of the ceiling alone, round off the rest."""
    knee = 0.7 * ceiling
    y = x.copy()
    over = np.abs(x) > knee
    room = ceiling - knee
    y[over] = np.sign(x[over]) * (knee + room * np.tanh((np.abs(x[over]) - knee) / room))
    return y


# --- loudness (ITU-R BS.1770 K weighting, applied as a magnitude response) ---

def _biquad_mag(f, b, a, fs=48000.0):
    z = np.exp(-1j * 2 * np.pi * f / fs)
    num = b[0] + b[1] * z + b[2] * z * z
    den = a[0] + a[1] * z + a[2] * z * z
    return np.abs(num / den)


def k_weight(x):
    def gain(f):
        s1 = _biquad_mag(f, [1.53512485958697, -2.69169618940638, 1.19839281085285],
                         [1.0, -1.69065929318241, 0.73248077421585])
        s2 = _biquad_mag(f, [1.0, -2.0, 1.0], [1.0, -1.99004745483398, 0.99007225036621])
        return s1 * s2
    return fft_filter(x, gain)


def _power_blocks(x, block, step):
    """x: (channels, n). Mean K-weighted power summed over channels per block."""
    x = np.atleast_2d(x)
    kw = np.stack([k_weight(c) for c in x])
    p = (kw ** 2).sum(axis=0)
    n = p.shape[0]
    if n < block:
        p = np.pad(p, (0, block - n))
        n = block
    c = np.concatenate([[0.0], np.cumsum(p)])
    starts = np.arange(0, n - block + 1, step)
    return (c[starts + block] - c[starts]) / block


def lufs(p):
    return -0.691 + 10 * np.log10(np.maximum(p, 1e-12))


def momentary_max(x):
    """Loudest 400 ms window (LUFS): how loud a short effect feels."""
    return float(lufs(_power_blocks(x, n_of(0.4), n_of(0.01)).max()))


def integrated(x):
    """Gated programme loudness (LUFS) for music."""
    p = _power_blocks(x, n_of(0.4), n_of(0.1))
    p = p[lufs(p) > -70]
    rel = lufs(p.mean()) - 10
    return float(lufs(p[lufs(p) > rel].mean()))


def write_wav(path, x):
    """16-bit PCM; x is (n,) mono or (2, n) stereo in [-1, 1]."""
    x = np.atleast_2d(x)
    pcm = np.clip(np.round(x.T * 32767), -32768, 32767).astype('<i2')
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())
