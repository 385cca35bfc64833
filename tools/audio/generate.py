#!/usr/bin/python3
"""Regenerate every sound effect and music track from code.

    tools/audio/generate.py [--out DIR] [sfx|music] [name-fragment ...]

Writes content/SFX/*.wav and content/Music/*.mp3 (via lame). Fixed seeds and
fixed encoder flags make the output identical on every run.
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import dsp  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2] / 'content'
# Constant bit rate, no ID3 tag, no encoder timestamp: same input, same bytes.
LAME_FLAGS = ['--quiet', '-b', '160', '-q', '2', '-m', 'j', '--resample', '44.1', '--noreplaygain']


def make_sfx(name, out):
    import sfx
    dsp.write_wav(out / 'SFX' / name, sfx.render(name))
    return name


def make_music(name, out):
    import music
    stereo = music.render(name)
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / 'track.wav'
        dsp.write_wav(wav, stereo)
        subprocess.run(['lame', *LAME_FLAGS, str(wav), str(out / 'Music' / name)], check=True)
    return name


def main(argv):
    out = CONTENT
    if '--out' in argv:
        i = argv.index('--out')
        out = Path(argv[i + 1])
        argv = argv[:i] + argv[i + 2:]
    what = argv[0] if argv and argv[0] in ('sfx', 'music') else 'all'
    pick = [a for a in argv if a not in ('sfx', 'music')]
    jobs = []
    if what in ('all', 'sfx'):
        import sfx
        (out / 'SFX').mkdir(parents=True, exist_ok=True)
        jobs += [(make_sfx, n) for n in sfx.EFFECTS if not pick or any(p in n for p in pick)]
    if what in ('all', 'music'):
        import music
        (out / 'Music').mkdir(parents=True, exist_ok=True)
        jobs += [(make_music, n) for n in music.TRACKS if not pick or any(p in n for p in pick)]
    with ProcessPoolExecutor(max_workers=min(16, os.cpu_count() or 1)) as pool:
        futures = [pool.submit(fn, n, out) for fn, n in jobs]
        for f in futures:
            print('made', f.result())


if __name__ == '__main__':
    main(sys.argv[1:])
