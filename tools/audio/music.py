"""Music: thirteen loops composed for a player that restarts each track.

The sound manager restarts a track once more than its `seconds` have passed
on a whole-second wall clock, so in steady play a track runs for exactly
seconds + 1 and the restart lands on a whole second. Hence:
- every tempo puts a whole number of beats in one second (120 or 180 BPM),
  so the two tracks of a level stay on one beat grid across restarts;
- each track plays whole bars up to `seconds`, ends on a tonic hit, and lets
  it ring out until the file ends at seconds + 0.9; a restart at any moment
  of that tail cuts only a decaying chord, never a phrase.
A track cannot be longer than its restart time, so each one packs a small
form into it: a thin intro, an A section, a B section on its own progression
with its own melody and a lifted arrangement, and A again to close.
A level's human and alien tracks are rendered from the same song: tempo,
key, chords, bass line, melody and drum pattern are shared and only the
instruments differ, so the cross-fade between them stays in time and in key.
Music is mastered quiet (the game plays it at 200 of 255 and effects at 25),
so that the effects carry over it.
"""
from dataclasses import dataclass, field

import numpy as np

import instruments as ins
from dsp import (n_of, times, fft_filter, hp_gain, lp_gain, bp_gain, shaped_noise,
                 place, soft_limit, integrated, fade)

TARGET_LUFS = -22.5
CEILING = 10 ** (-1.5 / 20)
TAIL = 0.9            # ring-out after `seconds`, inside the restart window

NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
QUALITY = {'': [0, 4, 7], 'm': [0, 3, 7], '7': [0, 4, 7, 10], 'm7': [0, 3, 7, 10],
           'maj7': [0, 4, 7, 11], '6': [0, 4, 7, 9], 'sus2': [0, 2, 7], 'sus4': [0, 5, 7],
           'm9': [0, 3, 7, 10, 14], 'add9': [0, 4, 7, 14]}
MODES = {'minor': [0, 2, 3, 5, 7, 8, 10], 'dorian': [0, 2, 3, 5, 7, 9, 10],
         'major': [0, 2, 4, 5, 7, 9, 11], 'lydian': [0, 2, 4, 6, 7, 9, 11],
         'penta': [0, 3, 5, 7, 10]}


def parse_chord(name):
    pc = NOTE[name[0]]
    rest = name[1:]
    if rest[:1] in ('#', 'b'):
        pc += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return pc % 12, QUALITY[rest]


def grid(s):
    """16-step pattern string -> [(step, velocity)]: x loud, o soft."""
    return [(i, 1.0 if c == 'x' else 0.55) for i, c in enumerate(s) if c in 'xo']


# Drum pattern, bass rhythm [(step, steps long, 'r' root / 'o' octave / '5' fifth)],
# arpeggio step in sixteenths, per feel.
FEELS = {
    'rock': dict(kick='x.....x.x..x....', snare='....x.......x...', hat='x.o.x.o.x.o.x.o.',
                 ohat='..............x.', bass=[(s, 2, 'o' if s in (6, 14) else 'r') for s in range(0, 16, 2)], arp=1),
    'gallop': dict(kick='x.......x.x.....', snare='....x.......x...', hat='x.oox.oox.oox.oo',
                   tom='...............o', bass=[(0, 2, 'r'), (2, 1, 'r'), (3, 1, 'r'), (4, 2, '5'), (6, 1, 'r'),
                                                (7, 1, 'r'), (8, 2, 'r'), (10, 1, 'r'), (11, 1, 'r'), (12, 2, 'o'),
                                                (14, 1, '5'), (15, 1, 'r')], arp=2),
    'funk': dict(kick='x..x...x..x.....', snare='....x....o..x..o', hat='xoxoxoxoxoxoxoxo',
                 ohat='......x.........', bass=[(0, 3, 'r'), (3, 1, 'o'), (6, 2, 'r'), (10, 2, '5'),
                                               (12, 1, 'o'), (14, 2, 'r')], arp=2),
    'drive': dict(kick='x.........x.....', snare='....x.......x...', hat='x.x.x.x.x.x.x.x.',
                  ohat='......o.......o.', bass=[(s, 2, 'o' if s in (4, 14) else ('5' if s == 10 else 'r'))
                                                 for s in range(0, 16, 2)], arp=2),
    'half': dict(kick='x.........x.....', snare='........x.......', hat='x.o.x.o.x.o.x.o.',
                 tom='.............ooo', bass=[(0, 6, 'r'), (6, 2, 'r'), (10, 4, '5'), (14, 2, 'o')], arp=2),
    'ambient': dict(kick='o.........o.....', snare='', clap='............o...', hat='..o...o...o...o.',
                    bass=[(0, 12, 'r'), (12, 4, '5')], arp=2),
    'march': dict(kick='x.......x.......', snare='....x.......x.oo', hat='x.o.x.o.x.o.x.o.',
                  bass=[(0, 4, 'r'), (4, 4, '5'), (8, 4, 'r'), (12, 4, 'o')], arp=1),
    'tribal': dict(kick='x.....x...x.....', snare='....o.......o...', hat='xoxoxoxoxoxoxoxo',
                   tom='o..o..x...o.o..x', bass=[(0, 3, 'r'), (3, 3, 'r'), (6, 4, '5'), (10, 6, 'r')], arp=2),
}

RHYTHMS = [  # melody rhythms for one bar: (step, steps long)
    [(0, 3), (3, 3), (6, 2), (8, 4), (12, 4)],
    [(0, 2), (2, 2), (4, 4), (10, 2), (12, 4)],
    [(0, 6), (6, 2), (8, 6), (14, 2)],
    [(0, 4), (4, 4), (8, 8)],
    [(2, 2), (4, 2), (6, 2), (8, 3), (11, 5)],
    [(0, 8), (8, 4), (12, 4)],
]


@dataclass
class Song:
    bpm: int
    key: str
    mode: str
    chords: list          # the A section's progression, one chord a bar
    bridge: list          # the B section's own progression; its last chord leads home
    feel: str
    seed: int
    human_lead: str = 'h_lead'
    human_chords: str = 'pad'     # 'pad' sustained or 'stab' on the off-beats
    lead_centre: int = 72
    intro_bars: int = 2
    lead_from: int = 6
    vowel: str = 'oo'
    trim: dict = field(default_factory=dict)   # part -> gain factor

    @property
    def step(self):
        return 60.0 / self.bpm / 4

    @property
    def bar(self):
        return 16 * self.step

    @property
    def section_bars(self):
        """Bars in the A and B sections: eight at fast tempos, where bars are short."""
        return 8 if self.bpm > 150 else 4

    def section(self, bar):
        """'intro', 'a', 'b' or 'a2' for a bar; a bar's section never depends on the
        track's length, so a level's two tracks agree bar for bar."""
        if bar < self.intro_bars:
            return 'intro'
        k = (bar - self.intro_bars) // self.section_bars
        return 'a' if k == 0 else 'b' if k == 1 else 'a2'


def scale_notes(song):
    root = parse_chord(song.key)[0]
    return [m for m in range(36, 100) if (m - root) % 12 in MODES[song.mode]]


def chord_at(song, bar, bars):
    # The last bar always takes the bridge's last chord: it leads home.
    if bar == bars - 1:
        return parse_chord(song.bridge[-1])
    if bar < song.intro_bars:  # the tonic, then the A section's last chord leading in
        return parse_chord(song.chords[-1] if bar == song.intro_bars - 1 and bar > 0 else song.chords[0])
    prog = song.bridge if song.section(bar) == 'b' else song.chords
    return parse_chord(prog[(bar - song.intro_bars) % len(prog)])


def voicing(pc, ivs, lo=54):
    return sorted(lo + (pc + iv - lo) % 12 for iv in ivs[:4])


def bass_note(pc, which):
    r = 33 + (pc - 9) % 12
    return r + {'r': 0, 'o': 12, '5': 7}[which]


def melody(song, bars):
    """Seeded lead line; four bars of rhythm repeat, pitches follow the chords."""
    rng = np.random.default_rng(song.seed)
    scale = scale_notes(song)
    # The A sections share one four-bar idea, the B section has one of its own.
    rhythm_of = {sec: [RHYTHMS[i] for i in rng.choice(len(RHYTHMS), 4)] for sec in ('a', 'b')}
    moves = {sec: [rng.integers(-2, 3, 8) for _ in range(4)] for sec in ('a', 'b')}
    notes = []
    prev = song.lead_centre
    for b in range(song.lead_from, bars):
        pc, ivs = chord_at(song, b, bars)
        sec = 'b' if song.section(b) == 'b' else 'a'
        centre = song.lead_centre + (4 if sec == 'b' else 0)
        tones = [m for m in scale if (m - pc) % 12 in [i % 12 for i in ivs]]
        r = rhythm_of[sec][(b - song.lead_from) % 4]
        if b == bars - 1:
            r = [(0, 4), (4, 4), (8, 8)]
        mv = moves[sec][(b - song.lead_from) % 4]
        for j, (st, ln) in enumerate(r):
            if st % 4 == 0:
                target = prev + 2 * mv[j % len(mv)]
                pool = tones
            else:
                i0 = int(np.argmin([abs(m - prev) for m in scale]))
                target = scale[max(0, min(len(scale) - 1, i0 + mv[j % len(mv)]))]
                pool = scale
            target += np.clip(centre - target, -3, 3) * 0.5
            pick = min(pool, key=lambda m: (abs(m - target), m))
            if pick == prev and notes and notes[-1][2] == prev:
                # Never hold one pitch for three notes running: step off it.
                up = mv[j % len(mv)] >= 0 if abs(prev - centre) < 5 else prev < centre
                side = [m for m in pool if (m > prev if up else m < prev)]
                pick = min(side, key=lambda m: abs(m - prev)) if side else pick
            prev = pick
            notes.append((b * 16 + st, ln, prev))
    return notes


def end_smoothly(x, tail=0.04):
    """Cosine fade over a note's last 40 ms so a cut release never clicks."""
    m = min(len(x) // 2, n_of(tail))
    x = x.copy()
    x[-m:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, m))
    return x


SIDES = {
    # part: (instrument, gain, pan -1..1, reverb send, width ms)
    'human': {'kick': 0.95, 'snare': 1.0, 'clap': 0.7, 'hat': 0.65, 'ohat': 0.5, 'crash': 0.6, 'tom': 0.7,
              'bass': ('h_bass', 0.33, 0.0, 0.05, 0), 'pad': ('h_pad', 0.36, 0.0, 0.25, 14),
              'stab': ('h_stab', 0.4, 0.0, 0.2, 9), 'arp': ('h_arp', 0.24, -0.35, 0.3, 0),
              'lead': (None, 0.6, 0.1, 0.25, 0), 'reverb': (1.4, 0.35), 'drone': None},
    'alien': {'kick': 1.0, 'snare': 1.6, 'clap': 1.3, 'hat': 0.85, 'ohat': 0.6, 'crash': 0.5, 'tom': 0.8,
              'bass': ('a_bass', 0.4, 0.0, 0.1, 0), 'pad': ('a_choir', 0.5, 0.0, 0.5, 18),
              'stab': ('a_choir', 0.5, 0.0, 0.5, 18), 'arp': ('a_marimba', 0.3, 0.35, 0.45, 0),
              'lead': ('a_flute', 0.7, -0.1, 0.45, 0), 'reverb': (2.6, 0.55), 'drone': ('a_drone', 0.22)},
}
DRUM_PAN = {'hat': 0.3, 'ohat': 0.3, 'tom': -0.25, 'clap': -0.1}


class Renderer:
    """Turns a song into a stereo buffer with one side's instruments."""

    def __init__(self, song, side, seconds):
        self.song, self.side, self.seconds = song, side, seconds
        self.bars = int(seconds // song.bar + 1e-9)
        self.n = n_of(seconds + TAIL)
        self.rng = np.random.default_rng(song.seed * 7 + (1 if side == 'human' else 2))
        self.cache = {}
        self.dry = np.zeros((2, self.n))
        self.bed = np.zeros((2, self.n))     # chords and arpeggio: ducked under the kick
        self.echo_send = np.zeros(self.n)    # the lead's ping-pong echo
        self.send = np.zeros((2, self.n))
        self.kicks = []

    def t(self, step):
        return step * self.song.step

    def note(self, inst, midi, dur, vel):
        key = (inst, midi, round(dur, 4), round(vel, 2))
        if key not in self.cache:
            fn = getattr(ins, inst)
            rng = np.random.default_rng(midi * 131 + len(inst))
            x = fn(midi, dur, vel, rng, self.song.vowel) if inst == 'a_choir' else fn(midi, dur, vel, rng)
            self.cache[key] = end_smoothly(x)
        return self.cache[key]

    def out(self, x, at, gain, pan, send, width_ms=0, bed=False, echo=False):
        i = n_of(at)
        l, r = np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4)
        dest = self.bed if bed else self.dry
        if echo:
            place(self.echo_send, x * gain, i)
        place(dest[0], x * gain * l * np.sqrt(2), i)
        d = n_of(width_ms / 1000.0)
        place(dest[1], x * gain * r * np.sqrt(2), i + d)
        if send:
            place(self.send[0], x * gain * send, i)
            place(self.send[1], x * gain * send, i + d)

    def drum(self, part, at, vel):
        kit = ins.DRUMS[self.side]
        gain = SIDES[self.side][part] * self.song.trim.get(part, 1.0)
        # A fresh hit each time (its own noise), but reproducible from the rng.
        x = end_smoothly(kit[part](vel, self.rng))
        self.out(x, at, gain, DRUM_PAN.get(part, 0.0), 0.12 if self.side == 'human' else 0.3)
        if part == 'kick':
            self.kicks.append(at)

    def part(self, name, midi, at, dur, vel=0.8, inst=None):
        voice = SIDES[self.side][name]
        inst = inst or voice[0]
        gain = voice[1] * self.song.trim.get(name, 1.0)
        self.out(self.note(inst, midi, dur, vel), at, gain, voice[2], voice[3], voice[4],
                 bed=name in ('pad', 'stab', 'arp'), echo=name == 'lead')

    def render(self):
        s, bars = self.song, self.bars
        feel = FEELS[s.feel]
        for b in range(bars):
            base = b * 16
            pc, ivs = chord_at(s, b, bars)
            intro = b < s.intro_bars
            last = b == bars - 1
            bridge = s.section(b) == 'b' and not last
            # Drums.
            for p in ('kick', 'snare', 'clap', 'hat', 'ohat', 'tom'):
                pat = feel.get(p, '')
                if intro and p in ('snare', 'clap', 'tom', 'ohat') and b < s.intro_bars - 1:
                    continue
                if last and p in ('snare', 'tom'):
                    continue
                for st, v in grid(pat):
                    self.drum(p, self.t(base + st), v)
            if bridge:  # the B section lifts: open hats on every off-beat
                for st in (2, 6, 10, 14):
                    self.drum('ohat', self.t(base + st), 0.55)
            if b % 4 == 3 and not last and not intro:  # a short turn-around every four bars
                for st in (13, 14, 15):
                    self.drum('tom', self.t(base + st), 0.5 + 0.1 * (st - 13))
            if last:  # fill into the final hit
                for st in range(8, 16, 1 if s.bpm <= 120 else 2):
                    self.drum('snare' if st < 12 else 'tom', self.t(base + st), 0.45 + 0.07 * (st - 8))
            if b == 0 or (b > 0 and s.section(b) != s.section(b - 1)):
                self.drum('crash', self.t(base), 0.8)
            # Bass.
            for st, ln, which in feel['bass']:
                self.part('bass', bass_note(pc, which), self.t(base + st), self.t(ln) * 0.9, 0.9 if st % 4 == 0 else 0.7)
            if intro:
                continue
            # Chords.
            chord = voicing(pc, ivs)
            # The B section swaps the human side's chord style for contrast.
            stabs = (s.human_chords == 'stab') != bridge
            if stabs and self.side == 'human':
                for st in (2, 6, 10, 14):
                    for m in chord:
                        self.part('stab', m, self.t(base + st), self.t(1.5))
            else:
                for m in chord:
                    self.part('pad', m, self.t(base), s.bar * 0.96)
            # Arpeggio over the chord, an octave up.
            tones = [m + 12 for m in chord]
            seq = tones + tones[-2:0:-1]
            if bridge:  # falling instead of rising
                seq = seq[::-1]
            k = feel['arp']
            for i, st in enumerate(range(0, 16, k)):
                self.part('arp', seq[i % len(seq)], self.t(base + st), self.t(k) * 0.8, 0.8 if st % 4 == 0 else 0.55)
        # Lead.
        lead_inst = s.human_lead if self.side == 'human' else None
        for st, ln, m in melody(s, bars):
            self.part('lead', m, self.t(st), self.t(ln) * 0.92, 0.8, inst=lead_inst)
        self.ending()
        self.texture()
        return self.master()

    def ending(self):
        """Tonic hit on the downbeat after the last bar, ringing into the tail."""
        s = self.song
        at = self.bars * s.bar
        ring = self.seconds + TAIL - at
        pc, ivs = parse_chord(s.chords[0])
        self.drum('crash', at, 1.0)
        self.drum('kick', at, 1.0)
        self.part('bass', bass_note(pc, 'r'), at, ring * 0.5, 1.0)
        for m in voicing(pc, ivs):
            self.part('pad', m, at, ring * 0.4)
        if self.side == 'alien':
            self.part('arp', voicing(pc, ivs)[0] + 24, at, 0.3)

    def texture(self):
        voice = SIDES[self.side]['drone']
        if not voice:
            return
        s = self.song
        pc = parse_chord(s.key)[0]
        x = self.note(voice[0], 33 + (pc - 9) % 12, self.bars * s.bar, 0.7)
        self.out(x, 0.0, voice[1], 0.0, 0.3, 20)
        # Slow wind: band of noise drifting, quieter under the drums.
        n = self.n
        wind = shaped_noise(n, self.rng, lambda f, t: bp_gain(f, 700 + 500 * np.sin(2 * np.pi * t / 7.0), 2.5))
        self.out(wind * 0.035 * np.minimum(1, times(n) / 1.5), 0.0, 1.0, -0.4, 0.4, 25)

    def duck(self):
        """Human chords and arpeggio breathe with the kick (side-chain pumping)."""
        if self.side != 'human':
            return 1.0
        g = np.ones(self.n)
        t = times(self.n)
        for k in self.kicks:
            i = n_of(k)
            m = min(self.n - i, n_of(0.25))
            g[i:i + m] = np.minimum(g[i:i + m], 1 - 0.4 * np.exp(-t[:m] / 0.09))
        return g

    def echo(self):
        """Dotted-eighth ping-pong, darkened a little on every repeat."""
        out = np.zeros((2, self.n))
        gap = n_of(3 * self.song.step)
        x = self.echo_send
        for k in range(1, 5):
            x = fft_filter(x, lambda f: lp_gain(f, 5000, 0.7, 1))
            place(out[k % 2], x[:self.n - k * gap] * 0.3 * 0.55 ** (k - 1), k * gap)
        return out

    def reverb(self):
        rt, mix = SIDES[self.side]['reverb']
        n_ir = n_of(rt)
        out = []
        for ch in range(2):
            rng = np.random.default_rng(1000 + ch)
            ir = shaped_noise(n_ir, rng, lambda f, t: lp_gain(f, 9000 * np.exp(-t / (rt * 0.4)) + 500)
                              * np.exp(-t * 6.9 / rt) * hp_gain(f, 150))
            ir[:n_of(0.012)] = 0.0   # pre-delay
            ir /= np.sqrt((ir ** 2).sum())
            size = 1 << int(np.ceil(np.log2(self.n + n_ir)))
            y = np.fft.irfft(np.fft.rfft(self.send[ch], size) * np.fft.rfft(ir, size), size)[:self.n]
            out.append(y * mix * 3.0)
        return np.array(out)

    def master(self):
        mix = self.dry + self.bed * self.duck() + self.reverb() + self.echo()
        mix = np.array([fft_filter(c, lambda f: hp_gain(f, 28)) for c in mix])
        for _ in range(6):
            mix = mix * 10 ** ((TARGET_LUFS - integrated(mix)) / 20)
            if np.abs(mix).max() <= CEILING:
                break
            mix = soft_limit(mix, CEILING)
        mix *= min(1.0, CEILING / np.abs(mix).max())
        return fade(mix, 0.002, 0.3)


SONGS = {
    'menu': Song(120, 'C', 'major', ['Fmaj7', 'G6', 'Em7', 'Am7'], ['Dm7', 'Em7', 'Fmaj7', 'G6'], 'ambient', 31,
                 human_lead='h_bell', lead_centre=76, intro_bars=2, lead_from=2,
                 trim={'bass': 0.6, 'lead': 1.2}),
    'l1': Song(120, 'A', 'minor', ['Am', 'F', 'C', 'G'], ['Dm', 'Em', 'F', 'G'], 'rock', 1,
               human_chords='stab', lead_centre=72, lead_from=2),
    'l2': Song(120, 'E', 'minor', ['Em', 'Em', 'C', 'D'], ['Am', 'C', 'G', 'D'], 'gallop', 2,
               human_lead='h_twang', lead_centre=67, vowel='oh', lead_from=2),
    'l3': Song(120, 'D', 'dorian', ['Dm7', 'G7', 'Dm7', 'G7'], ['Fmaj7', 'Em7', 'Am7', 'G7'], 'funk', 3,
               human_chords='stab', lead_centre=74, vowel='ah', lead_from=2),
    'l4': Song(180, 'C', 'minor', ['Cm', 'Cm', 'Ab', 'Bb'], ['Fm', 'Ab', 'Eb', 'Bb'], 'drive', 4,
               lead_centre=72, intro_bars=2, lead_from=2),
    'l5': Song(120, 'F#', 'minor', ['F#m', 'D', 'A', 'E'], ['Bm', 'D', 'E', 'C#m'], 'half', 5,
               lead_centre=73, vowel='ah', lead_from=2),
    'spare': Song(120, 'D', 'penta', ['Dm', 'C', 'Dm', 'Am'], ['F', 'C', 'Dm', 'Am'], 'tribal', 6,
                  lead_centre=69, intro_bars=2, lead_from=2),
    'victory': Song(120, 'Bb', 'major', ['Bb', 'F', 'Gm', 'Eb'], ['Eb', 'F', 'Gm', 'F'], 'march', 7,
                    human_chords='stab', lead_centre=74, intro_bars=1, lead_from=1),
}

# File name -> (song, side, seconds before the manager restarts it).
TRACKS = {
    'm - Spheres & Stars.mp3': ('menu', 'human', 30),
    '1h - Nose for Trouble.mp3': ('l1', 'human', 31),
    '1a - Rock And A Hard Place.mp3': ('l1', 'alien', 28),
    '2h - Spaghetti Guitar In Space.mp3': ('l2', 'human', 29),
    '2a - Auto Pilot.mp3': ('l2', 'alien', 28),
    '3h - Almighty Dollar.mp3': ('l3', 'human', 30),
    '3a - On Ramp.mp3': ('l3', 'alien', 30),
    '4h - Keeping Up.mp3': ('l4', 'human', 30),
    '4a - Mind Storm.mp3': ('l4', 'alien', 29),
    '5h - Deep Waters.mp3': ('l5', 'human', 29),
    '5a - Back Away From The Edge.mp3': ('l5', 'alien', 30),
    'fb - Indigenous.mp3': ('spare', 'alien', 31),
    'vc - Real Deal.mp3': ('victory', 'human', 18),
}


def render(name):
    song, side, seconds = TRACKS[name]
    return Renderer(SONGS[song], side, seconds).render()
