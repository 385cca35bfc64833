#!/usr/bin/python3
"""Check the committed sound files against what the sound manager loads.

    tools/audio/check.py [--rebuild]

For every effect and track: exists, decodes (WAV read directly, MP3 through
`lame --decode`), 44.1 kHz 16-bit, length, peak, sox RMS and loudness. Effects
must sit at their target loudness once each one's trim (sfx.TRIM) is taken off,
or up to sfx.MAX_BACKOFF dB under it where the limiter would flatten them; a
level's two tracks within 1 dB; the music well under the effects, as the game's
fixed volumes need (tools/audio/mixmeasure.py measures the balance heard in
play). --rebuild also regenerates everything into a scratch folder and compares
it byte for byte with the committed files. Exit status 1 on failure.
"""
import hashlib
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import dsp  # noqa: E402
import sfx as effects  # noqa: E402

ROOT = HERE.parents[1]
CONTENT = ROOT / 'content'

# The effect files in the order the sound manager loads its 31 records.
EFFECT_RECORDS = [
    'EnergyRifle_Shot20.wav', 'EnergyRifle_Shot06.wav',
    'Explo_EnergyFireBall01.wav', 'Explo_EnergyFireBall01.wav', 'Explo_EnergyFireBall03.wav',
    'Explo_EnergyFireBall04.wav', 'Explo_EnergyFireBall05.wav', 'Explo_EnergyFireBall06.wav',
    'Explo_EnergyFireBall07.wav', 'SciFi_ForceField_Activate3.wav',
    'ElecEnergy_ImpactSpark02.wav', 'ElecEnergy_ImpactSpark04.wav', 'ElecEnergy_ImpactSpark05.wav',
    'ElecEnergy_ImpactSpark07.wav', 'EnergyRifle_Impact1.wav', 'EnergyRifle_Impact2.wav',
    'EnergyRifle_Impact3.wav', 'EnergyRifle_Shot12.wav', 'Laser_ShrinkRayShot.wav',
    'HealthStation_Activate.wav', 'Alarm_Klaxon_Loop2.wav', 'EnergyWeapon_Launch01.wav',
    'LaserBeam_Charge_Loop1.wav'] + ['Whoosh_MeteorPassby01.wav'] * 5 + [
    'Menu_Zoom06.wav', 'Menu_Zoom01.wav', 'Menu_Zoom02.wav']

# Track file -> seconds after which the manager restarts it.
MUSIC_RECORDS = {
    'm - Spheres & Stars.mp3': 30, '1h - Nose for Trouble.mp3': 31, '1a - Rock And A Hard Place.mp3': 28,
    '2h - Spaghetti Guitar In Space.mp3': 29, '2a - Auto Pilot.mp3': 28, '3h - Almighty Dollar.mp3': 30,
    '3a - On Ramp.mp3': 30, '4h - Keeping Up.mp3': 30, '4a - Mind Storm.mp3': 29, '5h - Deep Waters.mp3': 29,
    '5a - Back Away From The Edge.mp3': 30, 'fb - Indigenous.mp3': 31, 'vc - Real Deal.mp3': 18,
}

SFX_LEN = (0.05, 2.0)
PEAK_MAX_DB = -0.5
SFX_SPREAD_DB = 3.0
PAIR_SPREAD_DB = 1.0
MUSIC_UNDER_EFFECTS_DB = 12.0   # programme loudness of every track under the effects' target


def read_wav(path):
    with wave.open(str(path), 'rb') as w:
        rate, width, ch = w.getframerate(), w.getsampwidth(), w.getnchannels()
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2')
    return rate, width, ch, (pcm.reshape(-1, ch).T / 32768.0)


def sox_rms(path):
    out = subprocess.run(['sox', str(path), '-n', 'stat'], capture_output=True, text=True).stderr
    for line in out.splitlines():
        if line.startswith('RMS     amplitude'):
            return float(line.split()[-1])
    return float('nan')


def measure(path, tmp):
    """Decode one file; returns (rate, bits, channels, samples, wav path) or raises."""
    if path.suffix == '.mp3':
        wav = Path(tmp) / (path.stem + '.wav')
        subprocess.run(['lame', '--quiet', '--decode', str(path), str(wav)], check=True)
    else:
        wav = path
    rate, width, ch, x = read_wav(wav)
    return rate, width * 8, ch, x, wav


def db(v):
    return 20 * np.log10(max(v, 1e-9))


def rebuild_matches():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, str(HERE / 'generate.py'), '--out', tmp], check=True,
                       stdout=subprocess.DEVNULL)
        bad = []
        for sub, names in (('SFX', set(EFFECT_RECORDS)), ('Music', MUSIC_RECORDS)):
            for n in sorted(names):
                a = (CONTENT / sub / n).read_bytes() if (CONTENT / sub / n).exists() else b''
                b = (Path(tmp) / sub / n).read_bytes()
                if hashlib.sha256(a).digest() != hashlib.sha256(b).digest():
                    bad.append(f'{sub}/{n}')
        return bad


def main(argv):
    failures = []
    rows = []
    louds = {}
    with tempfile.TemporaryDirectory() as tmp:
        jobs = [('SFX', n, None) for n in dict.fromkeys(EFFECT_RECORDS)]
        jobs += [('Music', n, s) for n, s in MUSIC_RECORDS.items()]
        for sub, name, seconds in jobs:
            path = CONTENT / sub / name
            if not path.exists():
                failures.append(f'{sub}/{name}: missing')
                rows.append((sub, name, '-', '-', '-', '-', '-', 'MISSING'))
                continue
            try:
                rate, bits, ch, x, wav = measure(path, tmp)
            except Exception as e:  # a file that does not decode is a failure, not a crash
                failures.append(f'{sub}/{name}: does not decode ({e})')
                rows.append((sub, name, '-', '-', '-', '-', '-', 'UNDECODABLE'))
                continue
            dur = x.shape[1] / rate
            peak = db(np.abs(x).max())
            rms = sox_rms(wav)
            loud = dsp.momentary_max(x) if seconds is None else dsp.integrated(x)
            louds[(sub, name)] = loud - effects.TRIM.get(name, 0.0) if seconds is None else loud
            problems = []
            if rate != 44100 or bits != 16:
                problems.append(f'{rate} Hz {bits}-bit')
            if seconds is None:
                if not SFX_LEN[0] <= dur <= SFX_LEN[1]:
                    problems.append('length')
            else:
                if ch != 2:
                    problems.append('not stereo')
                if not seconds <= dur <= seconds + 1:
                    problems.append(f'length not in [{seconds}, {seconds + 1}]')
            if peak > PEAK_MAX_DB:
                problems.append('peak')
            for p in problems:
                failures.append(f'{sub}/{name}: {p}')
            limit = f'{seconds}..{seconds + 1}' if seconds else ''
            rows.append((sub, name, f'{dur:.2f}', limit, f'{peak:.1f}', f'{rms:.3f}', f'{loud:.1f}',
                         'ok' if not problems else ', '.join(problems)))

    sfx = [v for (sub, _), v in louds.items() if sub == 'SFX']
    for (sub, name), v in louds.items():
        if sub == 'SFX' and not (effects.TARGET_LUFS - effects.MAX_BACKOFF - SFX_SPREAD_DB / 2 <= v
                                 <= effects.TARGET_LUFS + SFX_SPREAD_DB / 2):
            failures.append(f'SFX/{name}: loudness {v:.1f} LUFS off its target {effects.TARGET_LUFS}')
    music = [v for (sub, _), v in louds.items() if sub == 'Music']
    if music and max(music) > effects.TARGET_LUFS - MUSIC_UNDER_EFFECTS_DB:
        failures.append(f'music at {max(music):.1f} LUFS, '
                        f'less than {MUSIC_UNDER_EFFECTS_DB} dB under the effects')
    for lvl in '12345':
        pair = [v for (sub, n), v in louds.items() if sub == 'Music' and n[:2] in (lvl + 'h', lvl + 'a')]
        if len(pair) == 2 and abs(pair[0] - pair[1]) > PAIR_SPREAD_DB:
            failures.append(f'level {lvl} tracks differ by {abs(pair[0] - pair[1]):.1f} dB')

    head = ('dir', 'file', 'sec', 'allowed', 'peak dB', 'RMS', 'LUFS', 'result')
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    for r in [head] + rows:
        print('  '.join(str(c).ljust(w) for c, w in zip(r, widths)))
    if sfx:
        print(f'effects: {len(sfx)} files, momentary-max loudness {min(sfx):.1f} .. {max(sfx):.1f} LUFS '
              'before their trims')
    print('(effects: loudest 400 ms; music: gated programme loudness)')

    if '--rebuild' in argv:
        bad = rebuild_matches()
        print('rebuild: identical' if not bad else 'rebuild differs: ' + ', '.join(bad))
        failures += [f'{b}: regenerated file differs' for b in bad]

    for f in failures:
        print('FAIL', f)
    print('all good' if not failures else f'{len(failures)} problem(s)')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
