#!/usr/bin/env python3
"""Plays levels in the headless simulator with an open-loop bot and reports their pacing.

The bot holds fire and sweeps left and right; it never dodges, so what it loses shows how
much fire a level throws at a player who stands in it. Per level it prints the outcome, the
lives lost, the share of passes with nothing (no enemy, no enemy shot) on the ship's side from the
first enemy to the timeline's Victory command,
the longest such quiet stretch, and for each boss its time to kill, the seconds it spent in
each phase and how long the ship spent off the boss's side during the fight.

  --invincible  plays with a copy of the content whose ship regenerates 10 health a pass (a
                bullet takes 10) and starts shielded, so the level runs to its end.
  --under       parks the ship at x 0, under the boss, for every boss fight (the runs are
                replayed with the same seed, so the bot knows when each fight starts).
  --plot DIR    writes DIR/levelN.png: enemies and enemy shots on each side over the level's
                time, the ship's side, quiet stretches, boss fights and side switches.
  --audio S     records S seconds of each level through the real mixer on SDL's disk driver
                three times (full mix, effects only, music only) and prints the share of
                50 ms windows in which the effects are louder than the music's median, the
                full mix's peak and its clipped samples.

Usage: python3 tools/content/playtest.py LEVEL... [--seed S] [--passes N] [--invincible]
       [--under] [--plot DIR] [--audio SECONDS] [--jobs J] [--log SECONDS] [--hop N]
       [--sim build/duskfold-sim] [--content content] [--keep TRACE] [--png PASS:FILE ...]
"""
import argparse
import array
import concurrent.futures
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, HERE)
from pngplot import Canvas  # noqa: E402

PLAYER_NAMES = {'TestShip.txt', 'MaxShip.txt'}
BOSS_NAMES = {'DreadnoughtBoss.txt', 'AlienBossOne.txt'}
ENEMY_FACTIONS = (4, 6)
SHOT_SHAPES = (4, 5, 7)  # bullet, beam, landmine
LEVEL_STATES = (1, 2, 3, 4, 5)
END_STATES = {7: 'death screen', 9: 'win screen', 0: 'main menu'}
SWEEP = 150  # passes per sweep to one side and back to rest
HUMAN, ALIEN = 1, 0


def bot_input(passes, holds=(), hop_every=0):
    """Fire held all the time; alternate right and left every SWEEP passes; with hop_every,
    tap the mini wormhole that often. Each hold is (start, end, key, presses): from start to
    end the sweep pauses, and key (or None) is held for the first presses passes."""
    lines = ['1 key DIK_SPACE down']

    def held(p):
        return any(s <= p < (e if e is not None else passes + 1) for s, e, _, _ in holds)

    right = True
    for p in range(60, passes, SWEEP):
        key = 'DIK_D' if right else 'DIK_A'
        right = not right
        # A sweep under way when a hold starts is ended by the hold, so that the run is
        # the same as one without the hold up to its start.
        if held(p):
            continue
        lines.append('%d key %s down' % (p, key))
        if not held(p + SWEEP // 2):
            lines.append('%d key %s up' % (p + SWEEP // 2, key))
    for start, _, key, presses in holds:
        lines.append('%d key DIK_A up' % start)
        lines.append('%d key DIK_D up' % start)
        if key and presses > 0:
            lines.append('%d key %s down' % (start + 1, key))
            lines.append('%d key %s up' % (start + 1 + presses, key))
    if hop_every:
        for p in range(hop_every, passes, hop_every):
            lines.append('%d key DIK_M down' % p)
            lines.append('%d key DIK_M up' % (p + 3))
    lines.sort(key=lambda line: int(line.split()[0]))
    return '\n'.join(lines) + '\n'


def content_variant(content, tmp, invincible=False, drop=()):
    """A copy of the content folder made of links, with the ship files changed for an
    invincible ship and the folders in drop left empty."""
    if not invincible and not drop:
        return content
    out = tempfile.mkdtemp(dir=tmp)
    for name in os.listdir(content):
        src = os.path.join(os.path.abspath(content), name)
        if name in drop:
            os.mkdir(os.path.join(out, name))
        elif invincible and name in PLAYER_NAMES:
            with open(src) as f:
                lines = f.read().split('\n')
            for i, line in enumerate(lines):
                words = line.split()
                if words and words[0] == 'PowerUp':
                    # regeneration: 10 health a pass (a latched head crab drains it plus 0.15)
                    words[2] = '10'
                    words[3] = '1000000'  # shield time
                    lines[i] = ' '.join(words)
            with open(os.path.join(out, name), 'w') as f:
                f.write('\n'.join(lines))
        else:
            os.symlink(src, os.path.join(out, name))
    return out


class Run:
    """What one simulator run showed, pass by pass."""

    def __init__(self):
        self.passes = []  # (pass, clock, dt, ship side or None, ship x, counts[side][enemies, shots])
        # [start pass, end pass or None, name, boss side, seconds, off-side seconds, longest off,
        #  [[phase, seconds], ...]]
        self.fights = []
        self.switches = []  # (pass, clock, new side)
        self.outcome, self.end_pass, self.end_clock = None, None, 0.0
        self.lives_start = self.lives_end = None
        self.speeds = {}  # the ship's sideways speeds seen, and how often
        self.log = []


def read_trace(path, log_every=0):
    run = Run()
    last_state, last_side, fight, next_log = None, None, None, 0.0
    with open(path) as f:
        for line in f:
            d = json.loads(line)
            state, p = d['state'], d['pass']
            if state != last_state and last_state is not None and state in END_STATES:
                run.outcome, run.end_pass, run.end_clock = END_STATES[state], p, run.end_clock
                break
            last_state = state
            if state not in LEVEL_STATES:
                continue
            clock = d.get('clock') or 0.0
            run.end_clock = clock
            dt = d.get('dt', 0.016)
            play = d.get('play') or {}
            if play.get('lives') is not None:
                if run.lives_start is None:
                    run.lives_start = play['lives']
                run.lives_end = play['lives']
            counts = [[0, 0], [0, 0]]
            ship, boss = None, None
            for o in d['objects']:
                name, tr, body = o['name'], o.get('transform'), o.get('body')
                if name in PLAYER_NAMES and tr:
                    ship = o
                    continue
                if not body or not tr or body['faction'] not in ENEMY_FACTIONS:
                    continue
                side = tr['side']
                if side not in (0, 1) or abs(tr['x']) >= 200 or abs(tr['y']) >= 300:
                    if name in BOSS_NAMES:
                        boss = o
                    continue
                if name in BOSS_NAMES:
                    boss = o
                counts[side][1 if body['shape'] in SHOT_SHAPES else 0] += 1
            side = ship['transform']['side'] if ship else None
            x = ship['transform']['x'] if ship else 0.0
            if ship and ship.get('body') and abs(ship['body']['vx']) > 1:
                v = round(abs(ship['body']['vx']))
                run.speeds[v] = run.speeds.get(v, 0) + 1
            if side is not None and last_side is not None and side != last_side:
                run.switches.append((p, clock, side))
            if side is not None:
                last_side = side
            run.passes.append((p, clock, dt, side, x, counts))
            bosses = d.get('bossCount', 0)
            if bosses > 0 and fight is None:
                fight = [p, None, boss['name'] if boss else '?', None, 0.0, 0.0, 0.0, []]
                run.fights.append(fight)
                off_run = 0.0
            if fight is not None:
                if boss and fight[3] is None:
                    fight[2], fight[3] = boss['name'], boss['transform']['side']
                if boss and boss.get('body'):
                    phase = boss['body']['timer']
                    if not fight[7] or fight[7][-1][0] != phase:
                        fight[7].append([phase, 0.0])
                    fight[7][-1][1] += dt
                if bosses > 0:
                    fight[4] += dt
                    if fight[3] is not None and side is not None and side != fight[3]:
                        fight[5] += dt
                        off_run += dt
                        fight[6] = max(fight[6], off_run)
                    else:
                        off_run = 0.0
                else:
                    fight[1] = p
                    fight = None
            if log_every and clock >= next_log:
                next_log = clock + log_every
                where = ('side %d x %4.0f' % (side, x)) if ship else 'none'
                run.log.append('clock %6.1f boss %d | ship %s | lives %s | enemies h%d a%d | shots h%d a%d' % (
                    clock, bosses, where, play.get('lives', '?'),
                    counts[HUMAN][0], counts[ALIEN][0], counts[HUMAN][1], counts[ALIEN][1]))
    return run


def simulate(a, level, seed, content, inp_text, tmp, keep=None, pngs=(), env=None, passes=None):
    inp = tempfile.NamedTemporaryFile('w', dir=tmp, suffix='.txt', delete=False)
    inp.write(inp_text)
    inp.close()
    trace = keep or inp.name + '.jsonl'
    cmd = [a.sim, '--content', content, '--state', str(level), '--passes', str(passes or a.passes),
           '--seed', str(seed), '--input', inp.name, '--trace', trace]
    for p in pngs:
        cmd += ['--png', p]
    if env is not None:
        cmd.append('--audio')
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                       env=dict(os.environ, **env) if env else None)
    if r.returncode:
        raise RuntimeError('simulator failed (%d): %s' % (r.returncode, r.stderr[-2000:]))
    return trace


def play(a, level, seed, content, tmp, holds=()):
    trace = simulate(a, level, seed, content, bot_input(a.passes, holds, a.hop), tmp, a.keep, a.png)
    try:
        return read_trace(trace, a.log)
    finally:
        if not a.keep:
            os.remove(trace)


def play_under(a, level, seed, content, tmp):
    """Replays the level, adding a hold at x 0 for each boss fight the last run reached."""
    holds = []
    run = play(a, level, seed, content, tmp)
    for _ in range(12):
        changed = False
        for i, f in enumerate(run.fights):
            if i < len(holds):
                if holds[i][1] is None and f[1] is not None:
                    holds[i][1] = f[1]
                    changed = True
                    break
                continue
            x = next((e[4] for e in run.passes if e[0] >= f[0]), 0.0)
            speed = max(run.speeds, key=run.speeds.get) if run.speeds else 240
            presses = int(round(abs(x) / speed / 0.016))
            holds.append([f[0], None, 'DIK_A' if x > 0 else 'DIK_D', presses])
            changed = True
            break
        if not changed:
            break
        run = play(a, level, seed, content, tmp, [tuple(h) for h in holds])
    return run


def victory_clock(content, level):
    """The level clock of the timeline's Victory command (the end of its fighting), or None."""
    try:
        with open(os.path.join(content, 'Level%dTimeline.xml' % level)) as f:
            entry = None
            for line in f:
                line = line.strip()
                if line.startswith('<_') and line.endswith('>') and '</' not in line:
                    entry = float(line[2:-1])
                elif line.startswith('<Victory>'):
                    return entry
    except (OSError, ValueError):
        pass
    return None


def summary(level, seed, run, victory=None):
    counted = [e for e in run.passes if e[3] is not None]
    # The level's fighting: from the first enemy anywhere to the Victory command (or the
    # last enemy when there is none).
    busy = [i for i, e in enumerate(counted) if sum(map(sum, e[5]))]
    lo, hi = (busy[0], busy[-1]) if busy else (0, -1)
    if victory is not None and busy:
        hi = max([i for i, e in enumerate(counted) if e[1] < victory] or [hi])
    empty, quiet, longest, longest_at = 0, 0.0, 0.0, 0.0
    for e in counted[lo:hi + 1]:
        if sum(e[5][e[3]]) == 0:
            empty += 1
            quiet += e[2]
            if quiet > longest:
                longest, longest_at = quiet, e[1]
        else:
            quiet = 0.0
    span = max(1, hi - lo + 1)
    lost = (run.lives_start - run.lives_end) if run.lives_start is not None else 0
    if run.outcome == END_STATES[7] and run.lives_start is not None:
        lost = run.lives_start  # the last life goes with the ship, before the trace shows it
    outcome = run.outcome or 'still playing'
    text = 'level %d seed %d: %s at clock %.1f; lives lost %d; ship\'s side empty %.1f%% of %d passes; ' \
           'longest quiet %.1f s (ending at clock %.1f); %d side switches' % (
               level, seed, outcome, run.end_clock, lost, 100.0 * empty / span, span, longest, longest_at,
               len(run.switches))
    for f in run.fights:
        text += '\n    boss %s: %s %.1f s (passes %d-%s), off its side %.1f s (longest %.1f s)' % (
            f[2], 'killed in' if f[1] is not None else 'alive after', f[4], f[0], f[1] or '', f[5], f[6])
        text += '; phases %s s' % ' '.join('%.1f' % sec for _, sec in f[7])
    return text, {'empty': 100.0 * empty / span, 'longest': longest, 'lost': lost, 'outcome': outcome}


def plot(run, path, title):
    """One column per second of level play: the human side above, the alien side below."""
    secs = []
    for e in run.passes:
        i = int(e[0] * 0.016)
        while len(secs) <= i:
            secs.append(None)
        cur = secs[i] or {'n': [[0, 0], [0, 0]], 'side': e[3], 'empty': 0, 'boss': False, 'count': 0}
        for s in (0, 1):
            for k in (0, 1):
                cur['n'][s][k] = max(cur['n'][s][k], e[5][s][k])
        cur['count'] += 1
        if e[3] is not None:
            cur['side'] = e[3]
            cur['empty'] += sum(e[5][e[3]]) == 0
        secs[i] = cur
    for f in run.fights:
        for s in range(int(f[0] * 0.016), int((f[1] or run.passes[-1][0]) * 0.016) + 1):
            if s < len(secs) and secs[s]:
                secs[s]['boss'] = True
    col, left, half = 3, 24, 90
    w = left + col * len(secs) + 8
    h = 2 * half + 46
    c = Canvas(max(w, 200), h, (14, 14, 22))
    c.text(4, 3, title, (230, 230, 230))
    mid = 16 + half
    for side, base, sign, label in ((HUMAN, mid - 4, -1, 'H'), (ALIEN, mid + 4, 1, 'A')):
        c.text(6, base + sign * 30 - 2, label, (200, 200, 200), 2)
    for i, s in enumerate(secs):
        if not s:
            continue
        x = left + col * i
        if s['boss']:
            c.rect(x, 14, x + col, h - 18, (60, 20, 70))
        for side, base, sign in ((HUMAN, mid - 4, -1), (ALIEN, mid + 4, 1)):
            enemies, shots = s['n'][side]
            e_h = min(half - 10, 4 * enemies)
            s_h = min(half - 10 - e_h, shots)
            y0 = base if sign < 0 else base
            if sign < 0:
                c.rect(x, y0 - e_h, x + col - 1, y0, (230, 70, 60))
                c.rect(x, y0 - e_h - s_h, x + col - 1, y0 - e_h, (240, 200, 60))
            else:
                c.rect(x, y0, x + col - 1, y0 + e_h, (230, 70, 60))
                c.rect(x, y0 + e_h, x + col - 1, y0 + e_h + s_h, (240, 200, 60))
        # the ship's side as a strip on the centre line, grey where it was quiet
        if s['side'] is not None:
            colour = (90, 160, 255) if s['side'] == HUMAN else (80, 230, 160)
            if s['count'] and s['empty'] >= s['count']:
                colour = (110, 110, 110)
            yy = mid - 3 if s['side'] == HUMAN else mid
            c.rect(x, yy, x + col, yy + 3, colour)
        if i % 10 == 0:
            c.rect(x, h - 18, x + 1, h - (10 if i % 60 == 0 else 14), (180, 180, 180))
            if i % 30 == 0:
                c.text(x + 2, h - 9, str(i), (180, 180, 180))
    for p, _, _ in run.switches:
        x = left + col * int(p * 0.016)
        c.rect(x, 14, x + 1, h - 18, (255, 255, 255))
    c.save(path)


def rms_windows(path, frames=2205, skip=3.0):
    data = array.array('h')
    with open(path, 'rb') as f:
        data.frombytes(f.read())
    if sys.byteorder != 'little':
        data.byteswap()
    step = 2 * frames
    out = []
    for i in range(int(skip * 44100) * 2, len(data) - step + 1, step):
        chunk = data[i:i + step]
        out.append(math.sqrt(sum(v * v for v in chunk) / step))
    peak = max((abs(v) for v in data), default=0)
    clipped = sum(1 for v in data if v >= 32767 or v <= -32768)
    return out, peak, clipped


def audio_measure(a, level, seed, tmp):
    """Full mix, effects alone and music alone through the real mixer, in real time."""
    passes = int(a.audio / 0.016)
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        for what, drop in (('full', ()), ('effects', ('Music',)), ('music', ('SFX',))):
            content = content_variant(a.content, tmp, drop=drop)
            raw = os.path.join(tmp, 'level%d-%s.raw' % (level, what))
            env = {'SDL_AUDIODRIVER': 'disk', 'SDL_DISKAUDIOFILE': raw}
            jobs[what] = (raw, pool.submit(simulate, a, level, seed, content, bot_input(passes), tmp,
                                           None, (), env, passes))
        for raw, job in jobs.values():
            os.remove(job.result())
    full, peak, clipped = rms_windows(jobs['full'][0])
    effects, _, _ = rms_windows(jobs['effects'][0])
    music, _, _ = rms_windows(jobs['music'][0])
    for raw, _ in jobs.values():
        os.remove(raw)
    if not music or not effects:
        return 'level %d audio: nothing recorded' % level
    median = sorted(music)[len(music) // 2]
    share = sum(1 for v in effects if v > median) / len(effects)
    db = (20 * math.log10(peak / 32768.0)) if peak else -math.inf
    return 'level %d audio: effects louder than the music\'s median in %.0f%% of %d windows of 50 ms; ' \
           'full-mix peak %.1f dBFS, %d clipped samples' % (level, 100 * share, len(effects), db, clipped)


def one_level(a, level, tmp):
    content = content_variant(a.content, tmp, invincible=a.invincible)
    if a.under:
        run = play_under(a, level, a.seed, content, tmp)
    else:
        run = play(a, level, a.seed, content, tmp)
    text, figures = summary(level, a.seed, run, victory_clock(a.content, level))
    if a.log:
        text = '\n'.join(run.log) + '\n' + text
    if a.plot:
        os.makedirs(a.plot, exist_ok=True)
        plot(run, os.path.join(a.plot, 'level%d.png' % level),
             'LEVEL %d SEED %d %s LIVES LOST %d EMPTY %.1f%% QUIET %.1f S' % (
                 level, a.seed, figures['outcome'], figures['lost'], figures['empty'], figures['longest']))
    if a.audio:
        text += '\n' + audio_measure(a, level, a.seed, tmp)
    return text


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('levels', type=int, nargs='+')
    ap.add_argument('--passes', type=int, default=30000)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--invincible', action='store_true')
    ap.add_argument('--under', action='store_true')
    ap.add_argument('--plot')
    ap.add_argument('--audio', type=float, default=0, help='seconds to record per level')
    ap.add_argument('--jobs', type=int, default=1)
    ap.add_argument('--log', type=float, default=0, help='print a line every this many seconds of clock')
    ap.add_argument('--hop', type=int, default=0, help='tap the mini wormhole every N passes')
    ap.add_argument('--sim', default=os.path.join(ROOT, 'build', 'duskfold-sim'))
    ap.add_argument('--content', default=os.path.join(ROOT, 'content'))
    ap.add_argument('--keep', help='keep the trace of a single level here')
    ap.add_argument('--png', action='append', default=[], help='PASS:FILE frames of a single level')
    a = ap.parse_args()
    if (a.keep or a.png) and len(a.levels) != 1:
        ap.error('--keep and --png take a single level')
    tmp = tempfile.mkdtemp(prefix='playtest-')
    try:
        with concurrent.futures.ThreadPoolExecutor(max(1, a.jobs)) as pool:
            for text in pool.map(lambda lv: one_level(a, lv, tmp), a.levels):
                print(text, flush=True)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
