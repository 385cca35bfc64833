#!/usr/bin/python3
"""Measure the effects-against-music balance of levels through the real mixer.

    tools/audio/mixmeasure.py [LEVEL ...] [--seconds S] [--seed N] [--sim PATH]
                              [--content DIR] [--min-share 0.25] [--keep DIR]

For each level (a level may be named more than once to repeat it) the simulator plays
the level with --audio on SDL's disk driver three times: the full mix, effects alone
(the tracks swapped for silence) and music alone (the effects swapped for silence). The bot holds fire and sweeps left and right, so
the effects are those of ordinary combat. Over 50 ms windows (after the first
`--skip` seconds) it reports the share of windows in which the effects are louder
than the music's median window, the full mix's peak and its clipped samples.
Exit status 1 when a level's share is under --min-share or the mix clips.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
RATE = 44100
WINDOW = 0.05
PASSES_PER_SECOND = 62.5


def silent_wav(path, seconds, channels):
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b'\0' * (2 * channels * int(RATE * seconds)))


def content_copy(content, dest, silence):
    """A content folder of links to the real one, with one sound folder silenced.
    The mixer reads the data, not the name, so a silent WAV can stand in for an MP3."""
    dest.mkdir()
    for entry in content.iterdir():
        if entry.name != silence:
            (dest / entry.name).symlink_to(entry.resolve())
    if silence:
        (dest / silence).mkdir()
        for f in (content / silence).iterdir():
            silent_wav(dest / silence / f.name, 1.0 if silence == 'Music' else 0.05,
                       2 if silence == 'Music' else 1)
    return dest


def bot_input(passes, sweep=150):
    lines = ['1 key DIK_SPACE down']
    right = True
    for p in range(60, passes, sweep):
        key = 'DIK_D' if right else 'DIK_A'
        lines += [f'{p} key {key} down', f'{p + sweep // 2} key {key} up']
        right = not right
    return '\n'.join(lines) + '\n'


def record(sim, content, level, passes, seed, work, name):
    raw = work / f'{name}.raw'
    inp = work / 'input.txt'
    env = dict(os.environ, SDL_AUDIODRIVER='disk', SDL_DISKAUDIOFILE=str(raw))
    env.pop('DISPLAY', None)
    subprocess.run([str(sim), '--content', str(content), '--state', str(level), '--passes', str(passes),
                    '--seed', str(seed), '--audio', '--input', str(inp)],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return np.fromfile(raw, dtype='<i2').reshape(-1, 2)


def windows_rms(x, skip):
    """RMS of each 50 ms window over both channels, full scale = 1."""
    n = int(RATE * WINDOW)
    x = x[int(RATE * skip):].astype(np.float64) / 32768.0
    k = len(x) // n
    w = x[:k * n].reshape(k, n * 2)
    return np.sqrt((w ** 2).mean(axis=1))


def db(v):
    return 20 * np.log10(max(float(v), 1e-9))


def measure(level, args, run=0):
    content = Path(args.content).resolve()
    passes = int((args.seconds + args.skip) * PASSES_PER_SECOND)
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(args.keep) / f'level{level}-{run}' if args.keep else Path(tmp)
        work.mkdir(parents=True, exist_ok=True)
        (work / 'input.txt').write_text(bot_input(passes))
        for old in ('full', 'effects', 'music'):
            if (work / old).is_symlink() or (work / old).exists():
                subprocess.run(['rm', '-rf', str(work / old)], check=True)
        runs = {'full': content_copy(content, work / 'full', None),
                'effects': content_copy(content, work / 'effects', 'Music'),
                'music': content_copy(content, work / 'music', 'SFX')}
        with ThreadPoolExecutor(3) as pool:
            got = {k: pool.submit(record, args.sim, c, level, passes, args.seed, work, k) for k, c in runs.items()}
            mix, fx, music = (got[k].result() for k in ('full', 'effects', 'music'))
    fx_w, music_w = windows_rms(fx, args.skip), windows_rms(music, args.skip)
    median = np.median(music_w)
    n = min(len(fx_w), len(music_w))
    share = float((fx_w[:n] > median).mean()) if n else 0.0
    body = mix[int(RATE * args.skip):]
    return dict(level=level, share=share, music_median=db(median), fx_median=db(np.median(fx_w)),
                fx_p90=db(np.percentile(fx_w, 90)), peak=db(np.abs(body.astype(np.int32)).max() / 32768.0),
                clipped=int((np.abs(body.astype(np.int32)) >= 32767).sum()), seconds=len(body) / RATE)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('levels', nargs='*', type=int, default=[1, 2, 3, 4, 5])
    ap.add_argument('--seconds', type=float, default=45.0)
    ap.add_argument('--skip', type=float, default=3.0, help='seconds at the start left out')
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--sim', default=str(ROOT / 'build' / 'duskfold-sim'))
    ap.add_argument('--content', default=str(ROOT / 'content'))
    ap.add_argument('--min-share', type=float, default=0.25)
    ap.add_argument('--keep', help='keep the recordings (full.raw, effects.raw, music.raw) under DIR/levelN-RUN')
    args = ap.parse_args(argv)
    if not Path(args.sim).exists():
        print(f'no simulator at {args.sim}: build it first', file=sys.stderr)
        return 2
    with ThreadPoolExecutor(len(args.levels)) as pool:
        results = list(pool.map(lambda job: measure(job[1], args, job[0]), enumerate(args.levels)))
    print('level  effects>music-median  music median  effects median  effects p90  mix peak  clipped  seconds')
    failed = False
    for r in results:
        bad = r['share'] < args.min_share or r['clipped'] > 0
        failed |= bad
        print(f"{r['level']:>5}  {100 * r['share']:>19.1f}%  {r['music_median']:>9.1f} dB  {r['fx_median']:>11.1f} dB"
              f"  {r['fx_p90']:>8.1f} dB  {r['peak']:>5.1f} dB  {r['clipped']:>7}  {r['seconds']:>7.1f}"
              + ('  FAIL' if bad else ''))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
