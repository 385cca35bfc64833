#!/usr/bin/env python3
"""Plays a level in the headless simulator with a simple bot and summarises it.

The bot holds fire, sweeps left and right, and optionally invulnerable-free: it does
not dodge, so its losses show how much fire a level throws at a player who stands in
it. Prints one line every few seconds of level clock (player, lives, score, enemies
and enemy shots per side) and the outcome (win screen, death screen, timeout).

Usage: python3 tools/content/playtest.py LEVEL [--passes N] [--seed S] [--every SECONDS]
       [--sim build/duskfold-sim] [--content content] [--keep TRACE] [--png PASS:FILE ...]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))

ENEMY_NAMES = {'Fighter.txt', 'Drone.txt', 'Corvette.txt', 'Frigate.txt', 'LandMiner.txt', 'Destroyer.txt',
               'BattleCruiser.txt', 'Dreadnought.txt', 'DreadnoughtBoss.txt', 'Asteroid.txt', 'Meteor.txt',
               'Scarab.txt', 'Stalker.txt', 'Goliath.txt', 'Scorpion.txt', 'Biological Cannon.txt',
               'Head Crab.txt', 'AlienBossOne.txt'}
PLAYER_NAMES = {'TestShip.txt', 'MaxShip.txt'}


def bot_input(passes, sweep=150, hop_every=0):
    """Fire held all the time; alternate right and left every `sweep` passes; with
    hop_every, tap the mini wormhole that often."""
    lines = ['1 key DIK_SPACE down']
    right = True
    for p in range(60, passes, sweep):
        lines.append('%d key %s down' % (p, 'DIK_D' if right else 'DIK_A'))
        lines.append('%d key %s up' % (p + sweep // 2, 'DIK_D' if right else 'DIK_A'))
        right = not right
    if hop_every:
        for p in range(hop_every, passes, hop_every):
            lines.append('%d key DIK_M down' % p)
            lines.append('%d key DIK_M up' % (p + 3))
    return '\n'.join(lines) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('level', type=int)
    ap.add_argument('--passes', type=int, default=16000)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--every', type=float, default=10)
    ap.add_argument('--hop', type=int, default=0, help='tap the mini wormhole every N passes')
    ap.add_argument('--sim', default=os.path.join(ROOT, 'build', 'duskfold-sim'))
    ap.add_argument('--content', default=os.path.join(ROOT, 'content'))
    ap.add_argument('--keep')
    ap.add_argument('--png', action='append', default=[])
    a = ap.parse_args()

    tmp = tempfile.mkdtemp()
    inp = os.path.join(tmp, 'input.txt')
    with open(inp, 'w') as f:
        f.write(bot_input(a.passes, hop_every=a.hop))
    trace = a.keep or os.path.join(tmp, 'trace.jsonl')
    cmd = [a.sim, '--content', a.content, '--state', str(a.level), '--passes', str(a.passes), '--seed', str(a.seed),
           '--input', inp, '--trace', trace]
    for p in a.png:
        cmd += ['--png', p]
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode:
        print('simulator failed (%d): %s' % (r.returncode, r.stderr[-2000:]))

    next_report, last_state, peak = 0.0, None, {}
    outcome = 'still playing after %d passes' % a.passes
    lives_cell = 0
    with open(trace) as f:
        for line in f:
            d = json.loads(line)
            state = d['state']
            if state != last_state:
                if last_state is not None:
                    print('pass %d: state %s -> %s (clock %.1f)' % (d['pass'], last_state, state, d.get('clock') or 0))
                last_state = state
                if state in (7, 9, 0):
                    outcome = {7: 'death screen', 9: 'win screen', 0: 'main menu'}[state] + ' at pass %d' % d['pass']
                    break
            ship, enemies, shots = None, [0, 0], [0, 0]
            for o in d['objects']:
                n = o['name']
                if n in PLAYER_NAMES:
                    ship = o
                elif n == 'Lives.txt' and 'sprite' in o:
                    lives_cell = o['sprite']['cell']
                elif n in ENEMY_NAMES and 'transform' in o:
                    s = o['transform']['side']
                    if s in (0, 1) and abs(o['transform']['x']) < 200 and abs(o['transform']['y']) < 300:
                        enemies[s] += 1
                elif 'body' in o and o['body'].get('faction') in (4, 6) and o['body']['shape'] in (4, 5, 7):
                    s = o['transform']['side']
                    if s in (0, 1) and abs(o['transform']['y']) < 300 and abs(o['transform']['x']) < 200:
                        shots[s] += 1
            for k, v in (('shots0', shots[0]), ('shots1', shots[1]), ('enemies0', enemies[0]),
                         ('enemies1', enemies[1])):
                peak[k] = max(peak.get(k, 0), v)
            clock = d.get('clock') or 0
            if clock >= next_report:
                next_report = clock + a.every
                sh = ship['body'] if ship else None
                print('clock %6.1f boss %d | ship %s | lives %d | enemies h%d a%d | shots h%d a%d' % (
                    clock, d.get('bossCount', 0),
                    ('side %d x %4.0f hp %5.1f score %7.0f' % (ship['transform']['side'], ship['transform']['x'],
                                                              sh['health'], sh['timer'])) if ship else 'none',
                    5 - lives_cell, enemies[1], enemies[0], shots[1], shots[0]))
    print('outcome: %s; peaks: enemies h%d a%d, enemy shots on screen h%d a%d' % (
        outcome, peak.get('enemies1', 0), peak.get('enemies0', 0), peak.get('shots1', 0), peak.get('shots0', 0)))


if __name__ == '__main__':
    sys.exit(main())
