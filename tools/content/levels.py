#!/usr/bin/env python3
"""Duskfold level designs. Writes every timeline file into content/.

Run from anywhere: python3 tools/content/levels.py [--check]
With --check it only compares the generated text with the files on disk.

Coordinates are playfield-local: each side is 400 units wide (x -200..200, the ship
keeps within about -150..160), y runs from -300 at the bottom to 300 at the top and
enemies enter at y 340. Human enemies live on the left playfield (side 1), alien ones
on the right (side 0); which side a kind lives on is fixed by its archetype file.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from timeline import Timeline, Spawn, ChangeLevel, Victory, PlaySound  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')

DEFAULT_SCRIPT = {
    'Fighter': 'Fighter', 'Drone': 'DroneA', 'Corvette': 'Corvette', 'Frigate': 'Frigate',
    'LandMiner': 'LandMiner', 'Destroyer': 'Destroyer', 'BattleCruiser': 'BattleCruiser',
    'Dreadnought': 'DreadnoughtA', 'DreadnoughtBoss': 'DreadnoughtBoss', 'Asteroid': 'Asteroid',
    'Meteor': 'Meteor', 'Scarab': 'Scarab', 'Stalker': 'Stalker', 'Goliath': 'Goliath',
    'Scorpion': 'ScorpionCW', 'BiologicalCannon': 'BiologicalCannon', 'AlienBossOne': 'AlienBoss',
}


def meteor(x, angle):
    """A meteor entering at the top edge, heading angle degrees (-90 is straight down)."""
    return Spawn('Meteor', PX=x, PY=340, Angle=angle, Script='LuaScripts/Meteor.lua')


def foe(kind, x, y=340, script=None, angle=0):
    return Spawn(kind, PX=x, PY=y, Angle=angle, Script='LuaScripts/%s.lua' % (script or DEFAULT_SCRIPT[kind]))


class Level:
    """A timeline plus a cursor-free way to drop waves at absolute times."""

    def __init__(self):
        self.tl = Timeline('Level')
        self.main = self.tl.event(0)

    def put(self, t, *commands, condition='Yes'):
        ev = self.main if condition == 'Yes' else self.tl.event(t, condition)
        ev.at(t, *commands)
        return ev

    def wave(self, t, kind, xs, script=None, gap=0.5, y=340, condition='Yes'):
        """Enemies of one kind entering one after another, gap seconds apart."""
        ev = self.main if condition == 'Yes' else self.tl.event(t, condition)
        for i, x in enumerate(xs):
            ev.at(t + i * gap, foe(kind, x, y, script))
        return ev

    def together(self, t, *spawns, condition='Yes'):
        return self.put(t, *spawns, condition=condition)

    def start(self, human, alien, ship='PlayerShip', banner=True, human_layers=('near', 'far'),
              alien_layers=('near', 'far')):
        """Ship, HUD and both playfields. Three main layers per side serve five levels, so
        each level takes its own pair and its own overlays: 'near' (debris or mist, the
        front layer) and 'far' (a veil, the back layer) may each be left out."""
        s = Spawn(ship, PX=0, PY=-200)
        for kind in ('HUD', 'Lives', 'Shield', 'RageMeter', 'WormholeMeter', 'Bombs',
                     'ShieldBubble', 'RageBubble', 'HealthWarning'):
            s.also(kind)
        for side, main, layers, files in (('Human', human, human_layers, 'Assets/SpaceBackground'),
                                          ('Alien', alien, alien_layers, 'Assets/AlienBackground')):
            s.also(side + 'Background', Sprite=main)
            if 'near' in layers:
                s.also('Front%sBackground' % side, Sprite=files + '_Layer3.png')
            if 'far' in layers:
                s.also('Back%sBackground' % side, Sprite=files + '_Layer2.png')
        self.put(0, s)
        if banner:
            self.put(0.5, Spawn('Warning', Time=2, StartLevel=1, EscapeTime=2.5))

    def wormhole(self, t, x, condition='Yes'):
        """A wormhole sinking from the top at x: it crosses the ship's lane about ten
        seconds later."""
        return self.put(t, Spawn('WormHole', PX=x, PY=340, Angle=0, Script='LuaScripts/WormHole.lua'),
                        condition=condition)

    def sweep(self, t, condition='Yes'):
        """A row of seven wormholes 50 units apart sinking together: it leaves no gap, so it
        takes a ship anywhere on the field to the other side, once (the row has passed before
        the crossing cools down). For bringing a straggler to a boss fight."""
        ev = self.main if condition == 'Yes' else self.tl.event(t, condition)
        for x in range(-150, 151, 50):
            ev.at(t, Spawn('WormHole', PX=x, PY=340, Angle=0, Script='LuaScripts/WormHole.lua'))
        return ev

    def boss(self, t, kind, script, extra=None):
        """Alarm and banner, then the boss three and a half seconds later. The clock
        stands still while it lives, so entries after t + 3.5 wait for its death."""
        self.put(t, PlaySound('Warning'), Spawn('Warning', Time=3, StartLevel=1, EscapeTime=1.5))
        s = foe(kind, 0, 420, script)
        if extra:
            s.also(extra)
        self.put(t + 3.5, s)
        return t + 3.5

    def finish(self, t, exit_wormhole=True):
        """Escape banner, victory music and enemy fire cleared, then the win screen."""
        self.put(t, Spawn('Warning', Time=2, StartLevel=0, EscapeTime=4))
        if exit_wormhole:
            self.wormhole(t, 0)
        self.put(t + 5, Victory())
        self.put(t + 11, ChangeLevel('WinScreen'))


# Light waves that keep each side busy between the set pieces, one every `period` seconds
# from t0 to t1, taking the makers in turn. Each maker drops a small, fast wave at time t.
def h_pair(L, t):
    L.wave(t, 'Fighter', [-70, 70], gap=0.6)


def h_trio(L, t):
    L.wave(t, 'Fighter', [-110, 0, 110], gap=0.4)


def h_rocks(L, t):
    L.wave(t, 'Asteroid', [-100, 40, 120], gap=0.8)


def h_drones(L, t):
    L.wave(t, 'Drone', [-130], script='DroneA')
    L.wave(t + 0.5, 'Drone', [130], script='DroneB')


def h_loops(L, t):
    L.wave(t, 'Fighter', [-90], script='CircleA')
    L.wave(t + 0.4, 'Fighter', [90], script='CircleB')


def h_cross(L, t):
    L.wave(t, 'Fighter', [130, 130], script='CrossLeft', gap=0.5)
    L.wave(t + 1, 'Fighter', [-130, -130], script='CrossRight', gap=0.5)


def h_eight(L, t):
    L.wave(t, 'Fighter', [-35], script='ChangeCircle')
    L.wave(t + 0.6, 'Fighter', [35], script='ChangeCircle')


def h_swoop(L, t):
    L.wave(t, 'Fighter', [-130, -80], script='CrossCircle', gap=0.7)


def a_pair(L, t):
    L.wave(t, 'Scarab', [-80, 80], gap=0.6)


def a_trio(L, t):
    L.wave(t, 'Scarab', [-110, 0, 110], gap=0.4)


def a_stalker(L, t):
    L.wave(t, 'Stalker', [-60, 60], gap=1.2)


def a_meteors(L, t):
    L.put(t, meteor(-90, -80))
    L.put(t + 0.7, meteor(80, -100))


def a_scorpion(L, t):
    L.together(t, foe('Scorpion', 70, script='ScorpionCW'))
    L.wave(t + 1, 'Scarab', [-90], gap=0.4)


def a_mixed(L, t):
    L.wave(t, 'Scarab', [-120, 120], gap=0.3)
    L.together(t + 0.8, foe('Stalker', 0))


def stream(L, t0, t1, period, makers, condition='Yes'):
    t, i = t0, 0
    while t < t1:
        if condition == 'Yes':
            makers[i % len(makers)](L, t)
        else:
            sub = Level.__new__(Level)
            sub.tl, sub.main = L.tl, L.tl.event(t, condition)
            makers[i % len(makers)](sub, t)
        t += period
        i += 1


def level1():
    """Outer Picket: teaches shooting, dodging, crossing and pick-ups. Fighters, rocks and
    drones; scarabs and stalkers after the first wormhole. Set piece: the picket line, a
    corvette pair behind a screen of fighters crossing both ways."""
    L = Level()
    L.start('Assets/SpaceBackground.png', 'Assets/AlienBackground.png', alien_layers=('far',))
    stream(L, 3, 152, 4, [h_pair, h_rocks, h_loops, h_pair, h_drones, h_trio])
    stream(L, 4, 152, 4, [a_pair, a_pair, a_trio, a_stalker])
    L.wave(14, 'Fighter', [-120, -60, 0, 60, 120], gap=0.35)
    L.together(26, foe('Corvette', 0))
    # The first wormhole: fly into it to cross to the alien side (the banner says so).
    L.wormhole(40, 0)
    L.put(42, Spawn('Warning', Time=1.5, StartLevel=0, EscapeTime=3.5))
    L.wave(56, 'Scarab', [-120, -40, 40, 120], gap=0.5)
    L.wave(68, 'Stalker', [-80, 80], gap=1.5)
    L.wave(80, 'Scarab', [-100, 100, -30, 30, 0], gap=0.4)
    L.wave(60, 'Fighter', [-80, 0, 80], gap=0.6, condition='World1')
    L.together(76, foe('Corvette', 60), condition='World1')
    L.wormhole(88, 30)
    # The picket line.
    L.together(104, foe('Corvette', -80), foe('Corvette', 80))
    L.wave(105, 'Fighter', [130, 130, 130], script='CrossLeft', gap=0.5)
    L.wave(107, 'Fighter', [-130, -130, -130], script='CrossRight', gap=0.5)
    L.wave(104, 'Scarab', [-60, 60, 0], gap=0.6, condition='World0')
    L.together(118, foe('Frigate', 0))
    L.wave(120, 'Stalker', [-50, 50], gap=1, condition='World0')
    L.wave(134, 'Fighter', [-120, -60, 0, 60, 120], gap=0.3)
    L.wave(134, 'Scarab', [-100, 0, 100], gap=0.4, condition='World0')
    L.finish(152)
    return L.tl


def level2():
    """Cinder Belt: new are corvettes in numbers, minelayers, crossing fighters, meteors,
    scorpions and the biological cannon. Set pieces: the meteor storm on the alien side and
    the minefield on the human side."""
    L = Level()
    L.start('Assets/SpaceBackground2.png', 'Assets/AlienBackground2.png', human_layers=('far',))
    stream(L, 3, 170, 4.5, [h_rocks, h_pair, h_drones, h_loops, h_cross, h_loops])
    stream(L, 3.5, 170, 4.5, [a_pair, a_trio, a_meteors, a_pair, a_stalker])
    L.together(12, foe('LandMiner', -40))
    L.wormhole(34, -40)
    # The meteor storm.
    L.put(48, PlaySound('Meteor'), meteor(-40, -80))
    for i, (x, a) in enumerate([(90, -104), (-130, -72), (0, -95), (120, -110), (-120, -70), (60, -98)]):
        L.put(48.7 + 0.7 * i, meteor(x, a))
    L.together(58, foe('BiologicalCannon', -60))
    L.together(68, foe('Scorpion', 70, script='ScorpionCW'))
    L.together(82, foe('BiologicalCannon', 70))
    L.together(50, foe('LandMiner', 40), condition='World1')
    L.together(66, foe('Corvette', 0), condition='World1')
    L.wormhole(92, 50)
    # The minefield.
    L.together(106, foe('LandMiner', -50))
    L.together(110, foe('LandMiner', 50))
    L.together(118, foe('Frigate', 0))
    L.together(132, foe('Corvette', 0))
    L.together(108, foe('Scorpion', -70, script='ScorpionCCW'), condition='World0')
    L.together(122, foe('BiologicalCannon', 0), condition='World0')
    L.wave(144, 'Fighter', [-130, -60, 10, 80, 140], gap=0.3)
    L.together(146, foe('LandMiner', 0))
    L.put(158, PlaySound('Meteor'), meteor(20, -92))
    L.finish(170)
    return L.tl


def level3():
    """The Fold: capital ships, and the ship comes with its heavier guns from here on. It
    starts on the alien side (scorpions in pairs, cannons); new on the human side are the
    turning frigate, the ring-firing dreadnought and the destroyer, and the looping fighters;
    the goliath shows itself on the way back. Set piece: the dreadnought battleship."""
    L = Level()
    L.start('Assets/SpaceBackground3.png', 'Assets/AlienBackground3.png', ship='MaxShip',
            alien_layers=('far',))
    stream(L, 3, 152, 3.8, [h_swoop, h_pair, h_eight, h_drones, h_cross, h_trio])
    stream(L, 3.5, 152, 3.8, [a_trio, a_meteors, a_stalker, a_mixed, a_pair])
    L.together(10, foe('Scorpion', -70, script='ScorpionCCW'), foe('Scorpion', 70, script='ScorpionCW'))
    L.together(24, foe('BiologicalCannon', -70), foe('BiologicalCannon', 70))
    L.together(12, foe('Frigate', 0, script='FrigateTurn'))
    L.wormhole(36, 0)
    L.together(50, foe('Dreadnought', 0, script='DreadnoughtA'))
    L.together(66, foe('Destroyer', 0))
    L.together(78, foe('Corvette', -70), foe('Corvette', 70))
    L.together(54, foe('BiologicalCannon', -70), foe('BiologicalCannon', 70), condition='World0')
    L.together(70, foe('Scorpion', -70, script='ScorpionCCW'), foe('Scorpion', 70, script='ScorpionCW'),
               condition='World0')
    L.wormhole(84, -30)
    L.together(98, foe('Goliath', 0))
    L.wave(110, 'Stalker', [-90, 0, 90], gap=0.6)
    L.together(120, foe('BiologicalCannon', 0))
    L.together(104, foe('Dreadnought', -60, script='DreadnoughtG'), condition='World1')
    L.together(120, foe('LandMiner', -40), foe('Corvette', 80), condition='World1')
    L.together(134, foe('Frigate', -70), foe('Frigate', 70, script='FrigateTurn'))
    # Whoever is on the alien side is swept over before the battleship arrives.
    L.sweep(136, condition='World0')
    t = L.boss(150, 'DreadnoughtBoss', 'DreadnoughtBoss', extra='HumanBossHealthbar')
    L.finish(t, exit_wormhole=False)
    return L.tl


def level4():
    """Hive Reach: starts on the alien side. New are the goliath with its head crabs and
    rifts, and the human side's beam ships (battle cruiser, beam dreadnought, boomerang
    dreadnought). Set piece: three dreadnoughts at once."""
    L = Level()
    L.start('Assets/SpaceBackground.png', 'Assets/AlienBackground2.png', ship='MaxShip',
            human_layers=('near',), alien_layers=('near',))
    stream(L, 3, 184, 3, [a_trio, a_scorpion, a_meteors, a_mixed, a_stalker, a_trio])
    stream(L, 3.5, 184, 3, [h_cross, h_trio, h_swoop, h_drones, h_eight, h_cross])
    stream(L, 40, 180, 8, [a_stalker])
    stream(L, 50, 170, 20, [lambda L, t: L.together(t, foe('Corvette', 0))])
    L.together(10, foe('Scorpion', 80, script='ScorpionCW'), foe('Scorpion', -80, script='ScorpionCCW'))
    L.together(20, foe('BiologicalCannon', -80), foe('BiologicalCannon', 80))
    L.together(30, foe('Goliath', 0))
    L.wave(36, 'Stalker', [-90, 0, 90], gap=0.5)
    L.together(16, foe('Corvette', -70), foe('Corvette', 70), condition='World1')
    L.wormhole(44, 0)
    L.together(58, foe('BattleCruiser', 0))
    L.together(66, foe('Dreadnought', -60, script='DreadnoughtC'))
    L.together(76, foe('Dreadnought', 60, script='DreadnoughtD'))
    L.together(100, foe('Corvette', -80), foe('Corvette', 80))
    L.together(86, foe('Destroyer', -60))
    L.together(60, foe('Goliath', 0), condition='World0')
    L.together(80, foe('Scorpion', 80, script='ScorpionCW'), foe('BiologicalCannon', -60), condition='World0')
    L.wormhole(90, -30)
    L.put(104, PlaySound('Meteor'), meteor(-80, -80))
    for i, (x, a) in enumerate([(100, -106), (-20, -92), (130, -110), (-120, -72), (40, -98)]):
        L.put(104.6 + 0.6 * i, meteor(x, a))
    L.together(110, foe('Goliath', -40))
    L.together(122, foe('BiologicalCannon', 90), foe('Scorpion', -80, script='ScorpionCCW'))
    L.wave(128, 'Stalker', [-80, 80], gap=0.6)
    L.together(136, foe('Destroyer', 0))
    L.together(106, foe('Dreadnought', 0, script='DreadnoughtH'), condition='World1')
    L.together(124, foe('BattleCruiser', 0), condition='World1')
    L.wormhole(130, 40)
    # Three dreadnoughts at once.
    L.together(146, foe('Dreadnought', 0, script='DreadnoughtH'))
    L.together(152, foe('Dreadnought', -90, script='DreadnoughtB'))
    L.together(156, foe('Dreadnought', 90, script='DreadnoughtE'))
    L.together(148, foe('Goliath', 0), condition='World0')
    L.together(160, foe('Scorpion', 80, script='ScorpionCW'), foe('Scorpion', -80, script='ScorpionCCW'),
               condition='World0')
    L.finish(184)
    return L.tl


def level5():
    """Dusk Gate: everything at once, thickest waves; new are the rolling dreadnought, the
    wall dreadnought and frigate pairs. The battleship returns with harder patterns, then
    the dragon; the gate collapses behind the ship (the ending)."""
    L = Level()
    L.start('Assets/SpaceBackground3.png', 'Assets/AlienBackground.png', ship='MaxShip', banner=False,
            human_layers=('near',), alien_layers=('near',))
    L.put(0.5, Spawn('Warning', Time=2, StartLevel=1, EscapeTime=2.5))
    stream(L, 3, 86, 3.2, [h_cross, h_swoop, h_trio, h_eight, h_drones])
    stream(L, 3, 86, 3.2, [a_mixed, a_trio, a_scorpion, a_meteors, a_stalker])
    # The ship starts on the alien side; the first wormhole takes it to the human side.
    L.together(6, foe('Scorpion', -70, script='ScorpionCCW'))
    L.wormhole(8, 0)
    L.together(20, foe('Dreadnought', 0, script='DreadnoughtI'))
    L.together(26, foe('Corvette', -90), foe('Corvette', 90))
    L.together(38, foe('LandMiner', -50), foe('Destroyer', 40))
    L.together(46, foe('Dreadnought', 0, script='DreadnoughtF'))
    L.together(56, foe('Frigate', -60), foe('Frigate', 60, script='FrigateTurn'))
    L.together(24, foe('Goliath', 0), condition='World0')
    L.together(44, foe('BiologicalCannon', -60), foe('BiologicalCannon', 60), condition='World0')
    L.together(66, foe('Dreadnought', 0, script='DreadnoughtE'))
    L.together(74, foe('Corvette', -90), foe('Corvette', 90))
    L.together(62, foe('Scorpion', 80, script='ScorpionCW'), foe('Scorpion', -80, script='ScorpionCCW'),
               condition='World0')
    L.sweep(70, condition='World0')
    t = L.boss(84, 'DreadnoughtBoss', 'HumanBossOne', extra='HumanBossHealthbar')
    # The fallen battleship's wormhole leads to the alien side.
    L.put(t + 2, Spawn('Warning', Time=2, StartLevel=0, EscapeTime=4))
    a = t + 6
    stream(L, a, a + 40, 3.2, [a_trio, a_scorpion, a_mixed, a_meteors, a_stalker])
    stream(L, a, a + 40, 3.2, [h_cross, h_trio, h_swoop, h_drones])
    L.together(a + 6, foe('Scorpion', 80, script='ScorpionCW'), foe('Scorpion', -80, script='ScorpionCCW'))
    L.put(a + 12, PlaySound('Meteor'), meteor(-100, -78))
    L.together(a + 12.6, meteor(40, -96))
    L.together(a + 13.2, meteor(130, -108))
    L.wave(a + 16, 'Stalker', [-90, 0, 90], gap=0.5)
    L.together(a + 20, foe('Scorpion', 80, script='ScorpionCW'))
    L.together(a + 28, foe('BiologicalCannon', -90), foe('BiologicalCannon', 90))
    L.together(a + 10, foe('Dreadnought', 0, script='DreadnoughtC'), condition='World1')
    L.together(a + 24, foe('Dreadnought', 0, script='DreadnoughtG'), condition='World1')
    # Bring a straggler over for the last fight.
    L.sweep(a + 30, condition='World1')
    t = L.boss(a + 44, 'AlienBossOne', 'AlienBoss', extra='AlienBossHealthbar')
    # The ending: the gate collapses, rifts open all over both fields and the ship escapes.
    L.put(t + 3, Spawn('Warning', Time=3, StartLevel=0, EscapeTime=6))
    L.put(t + 4, Victory())
    for i, x in enumerate((-120, 90, -40, 130, 0, -90, 60)):
        L.wormhole(t + 3 + 1.1 * i, x)
    L.put(t + 16, ChangeLevel('WinScreen'))
    return L.tl


def screens():
    intro = Timeline('Intro')
    ev = intro.event(0)
    ev.at(0, Spawn('MarrowbyLogo'))
    ev.at(3, Spawn('KestruneLogo'))
    ev.at(6, Spawn('XboxSplash'))
    ev.at(9.5, ChangeLevel('StartScreen'))

    start = Timeline('StartScreen')
    start.event(0).at(0, Spawn('StartScreen'))

    menu = Timeline('Menu')
    menu.event(0).at(0, Spawn('PlayerShip', PX=0, PY=-220).also('MenuBackground'))

    dead = Timeline('Dead')
    dead.event(0).at(0, Spawn('DeadBackGround').also('DeadMenu'))

    win = Timeline('Win')
    win.event(0).at(0, Spawn('WinScreen').also('WinMenu'))
    return {'IntroTimeline.xml': intro, 'StartScreenTimeline.xml': start, 'MenuTimeline.xml': menu,
            'DeadTimeline.xml': dead, 'WinScreenTimeline.xml': win}


def all_timelines():
    files = screens()
    for i, make in enumerate((level1, level2, level3, level4, level5), start=1):
        files['Level%dTimeline.xml' % i] = make()
    return files


def main():
    check = '--check' in sys.argv
    stale = []
    for name, tl in sorted(all_timelines().items()):
        path = os.path.join(CONTENT, name)
        text = tl.text()
        if check:
            try:
                with open(path, newline='') as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, 'w', newline='') as f:
                f.write(text)
        if name.startswith('Level'):
            entries = sum(len(e.entries) for e in tl.events)
            print('%s: %d entries, last at %.1f s' % (name, entries, tl.length()))
    if stale:
        print('out of date: ' + ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
