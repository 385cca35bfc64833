#!/usr/bin/python3
"""Regenerate every sound effect and music track from code.

    tools/audio/generate.py [sfx|music] [name-fragment ...]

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

ROOT = Path(__file__).resolve().parents[2]
SFX_DIR = ROOT / 'content' / 'SFX'
MUSIC_DIR = ROOT / 'content' / 'Music'
# Constant bit rate, no ID3 tag, no encoder timestamp: same input, same bytes.
LAME_FLAGS = ['--quiet', '-b', '160', '-q', '2', '-m', 'j', '--resample', '44.1', '--noreplaygain']


def make_sfx(name):
    import sfx
    dsp.write_wav(SFX_DIR / name, sfx.render(name))
    return name


def make_music(name):
    import music
    stereo = music.render(name)
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / 'track.wav'
        dsp.write_wav(wav, stereo)
        subprocess.run(['lame', *LAME_FLAGS, str(wav), str(MUSIC_DIR / name)], check=True)
    return name


def main(argv):
    what = argv[0] if argv and argv[0] in ('sfx', 'music') else 'all'
    pick = [a for a in argv if a not in ('sfx', 'music')]
    jobs = []
    if what in ('all', 'sfx'):
        import sfx
        SFX_DIR.mkdir(parents=True, exist_ok=True)
        jobs += [(make_sfx, n) for n in sfx.EFFECTS if not pick or any(p in n for p in pick)]
    if what in ('all', 'music'):
        import music
        MUSIC_DIR.mkdir(parents=True, exist_ok=True)
        jobs += [(make_music, n) for n in music.TRACKS if not pick or any(p in n for p in pick)]
    with ProcessPoolExecutor(max_workers=min(16, os.cpu_count() or 1)) as pool:
        futures = [pool.submit(fn, n) for fn, n in jobs]
        for f in futures:
            print('made', f.result())


if __name__ == '__main__':
    main(sys.argv[1:])
