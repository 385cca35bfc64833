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
        return self.put(t, Spawn('WormHole', PX=x, PY=340, Angle=0, Script='LuaScripts/WormHole.lua'),
                        condition=condition)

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


def level1():
    """Outer Picket: teaches shooting, dodging, crossing and pick-ups."""
    L = Level()
    L.start('Assets/SpaceBackground.png', 'Assets/AlienBackground.png', alien_layers=('far',))
    # Human side: a few slow fighters and rocks to shoot.
    L.wave(4, 'Fighter', [-70, 70], gap=1.2)
    L.wave(10, 'Fighter', [-110, 0, 110], gap=0.7)
    L.wave(17, 'Asteroid', [-90, 50, 130, -20], gap=1.1)
    L.wave(25, 'Fighter', [-90], script='CircleA')
    L.wave(26.5, 'Fighter', [90], script='CircleB')
    L.wave(34, 'Fighter', [-120, -60, 0, 60, 120], gap=0.35)
    L.wave(42, 'Drone', [-130, -130], script='DroneA', gap=0.6)
    L.wave(43.5, 'Drone', [130, 130], script='DroneB', gap=0.6)
    L.together(50, foe('Corvette', 0))
    # The first wormhole: fly into it to cross to the alien side (the banner says so).
    L.wormhole(55, 0)
    L.put(57, Spawn('Warning', Time=1.5, StartLevel=0, EscapeTime=3.5))
    L.wave(62, 'Scarab', [-80, 0, 80], gap=0.8)
    L.wave(70, 'Scarab', [-120, -40, 40, 120], gap=0.6)
    L.wave(79, 'Stalker', [-60, 60], gap=1.5)
    L.wave(88, 'Scarab', [-100, 100, -30, 30, 0], gap=0.5)
    # Anyone who stayed on the human side still has company.
    L.wave(64, 'Fighter', [-80, 80], gap=1.5, condition='World1')
    L.wave(80, 'Asteroid', [-60, 60, 0], gap=1.5, condition='World1')
    # The way back.
    L.wormhole(95, 30)
    L.wave(103, 'Fighter', [130, 130, 130], script='CrossLeft', gap=0.6)
    L.wave(106, 'Fighter', [-130, -130, -130], script='CrossRight', gap=0.6)
    L.together(113, foe('Corvette', -70), foe('Corvette', 70))
    L.wave(114, 'Fighter', [0, 0], gap=2)
    L.wave(124, 'Scarab', [-60, 60], gap=1, condition='World0')
    L.together(127, foe('Frigate', 0))
    L.wave(131, 'Fighter', [-110], script='CircleA')
    L.wave(133, 'Fighter', [110], script='CircleB')
    L.wave(140, 'Scarab', [-90, 0, 90], gap=0.6)
    L.wave(146, 'Fighter', [-100, 100, 0], gap=0.6)
    L.finish(158)
    return L.tl


def level2():
    """Cinder Belt: rocks, meteors and mines; drones and corvettes; the alien side's
    scorpions and cannons."""
    L = Level()
    L.start('Assets/SpaceBackground2.png', 'Assets/AlienBackground2.png', human_layers=('far',))
    L.wave(3, 'Asteroid', [-120, -20, 80, 140, -70, 30], gap=0.9)
    L.wave(10, 'Drone', [-140, -140, -140], script='DroneA', gap=0.5)
    L.wave(11, 'Drone', [140, 140, 140], script='DroneB', gap=0.5)
    L.together(18, foe('LandMiner', -50))
    L.wave(20, 'Fighter', [90, -90], gap=1.4)
    L.together(29, foe('Corvette', -80), foe('Corvette', 80))
    L.wave(38, 'Fighter', [-100], script='CircleA')
    L.wave(38.5, 'Fighter', [100], script='CircleB')
    L.wave(39, 'Asteroid', [0, 120, -120], gap=1.2)
    L.wormhole(47, -60)
    # Alien side: the meteor belt.
    L.put(54, PlaySound('Meteor'), meteor(-40, -80))
    L.together(54.8, meteor(90, -104))
    L.together(55.6, meteor(-130, -72))
    L.wave(58, 'Scarab', [-100, -30, 40, 110], gap=0.6)
    L.together(65, foe('Scorpion', 70, script='ScorpionCW'))
    L.put(72, PlaySound('Meteor'), meteor(0, -95))
    L.together(72.7, meteor(120, -110))
    L.together(73.4, meteor(-120, -70))
    L.wave(75, 'Stalker', [-70, 70], gap=1.2)
    L.together(82, foe('BiologicalCannon', -60))
    L.wave(83, 'Scarab', [60, 120], gap=0.8)
    L.together(90, foe('Scorpion', -70, script='ScorpionCCW'))
    L.put(92, PlaySound('Meteor'), meteor(-60, -85))
    L.together(92.6, meteor(60, -98))
    L.wave(60, 'Fighter', [-80, 80, 0], gap=1.5, condition='World1')
    L.wave(78, 'Drone', [-140, -140], script='DroneA', gap=0.5, condition='World1')
    L.wormhole(100, 60)
    # Human side again: minefields and a frigate.
    L.together(108, foe('LandMiner', 50))
    L.wave(109, 'Fighter', [130, 130], script='CrossLeft', gap=0.8)
    L.together(119, foe('Frigate', 0))
    L.wave(121, 'Drone', [-140, -140], script='DroneA', gap=0.5)
    L.wave(126, 'Drone', [140, 140], script='DroneB', gap=0.5)
    L.together(134, foe('LandMiner', 0), foe('Corvette', 90))
    L.wave(112, 'Scarab', [-60, 60], gap=1.5, condition='World0')
    L.together(126, foe('Stalker', 0), condition='World0')
    L.wave(145, 'Asteroid', [-130, -60, 10, 80, 140], gap=0.5)
    L.wave(148, 'Fighter', [-40], script='ChangeCircle')
    L.wave(149, 'Fighter', [40], script='ChangeCircle')
    L.wave(156, 'Scarab', [-90, 0, 90], gap=0.6)
    L.wave(157, 'Fighter', [-90, 0, 90], gap=0.6)
    L.put(160, PlaySound('Meteor'), meteor(20, -92))
    L.finish(170)
    return L.tl


def level3():
    """The Fold: capital ships; ends with the dreadnought battleship."""
    L = Level()
    L.start('Assets/SpaceBackground3.png', 'Assets/AlienBackground3.png', alien_layers=('far',))
    L.wave(3, 'Fighter', [-100], script='CircleA')
    L.wave(3.5, 'Fighter', [100], script='CircleB')
    L.wave(5, 'Fighter', [-130, -70], script='CrossCircle', gap=2)
    L.together(11, foe('Frigate', 0, script='FrigateTurn'))
    L.wave(14, 'Drone', [140, 140], script='DroneB', gap=0.6)
    L.together(24, foe('Dreadnought', 0, script='DreadnoughtA'))
    L.wave(30, 'Fighter', [-120, 120], gap=1.5)
    L.wormhole(40, 0)
    L.wave(48, 'Scarab', [-110, -40, 30, 100], gap=0.5)
    L.together(54, foe('Scorpion', -70, script='ScorpionCCW'), foe('Scorpion', 70, script='ScorpionCW'))
    L.wave(62, 'Stalker', [-90, 0, 90], gap=0.8)
    L.together(68, foe('BiologicalCannon', 50))
    L.wave(70, 'Scarab', [-120, -60], gap=0.6)
    L.wave(50, 'Fighter', [-60, 60], gap=2, condition='World1')
    L.together(62, foe('Corvette', 0), condition='World1')
    L.wormhole(76, -40)
    L.together(84, foe('Destroyer', 0))
    L.wave(87, 'Drone', [-140, -140, -140], script='DroneA', gap=0.5)
    L.together(104, foe('Dreadnought', -60, script='DreadnoughtG'))
    L.wave(106, 'Fighter', [130, 130], script='CrossLeft', gap=0.8)
    L.wave(88, 'Scarab', [-80, 80], gap=1.5, condition='World0')
    L.together(104, foe('Stalker', 40), condition='World0')
    L.together(120, foe('LandMiner', -40), foe('Corvette', 80))
    L.wave(126, 'Fighter', [-100, 100], gap=0.8)
    # Whoever is on the alien side gets a way home before the battleship arrives.
    L.wormhole(124, 0, condition='World0')
    t = L.boss(136, 'DreadnoughtBoss', 'DreadnoughtBoss', extra='HumanBossHealthbar')
    L.finish(t + 3, exit_wormhole=False)
    return L.tl


def level4():
    """Hive Reach: starts on the alien side; goliaths, scorpions and cannons, and the
    human side's beam ships."""
    L = Level()
    L.start('Assets/SpaceBackground.png', 'Assets/AlienBackground2.png', ship='MaxShip',
            human_layers=('near',), alien_layers=('near',))
    L.wave(3, 'Scarab', [-100, 0, 100, -50, 50], gap=0.5)
    L.together(10, foe('Scorpion', 80, script='ScorpionCW'))
    L.together(12, foe('Scorpion', -80, script='ScorpionCCW'))
    L.together(21, foe('BiologicalCannon', -80), foe('BiologicalCannon', 80))
    L.wave(23, 'Stalker', [0, 0], gap=2)
    L.together(33, foe('Goliath', 0))
    L.wave(40, 'Scarab', [-120, 120], gap=1.5)
    L.wave(6, 'Fighter', [-80, 80], gap=2, condition='World1')
    L.wave(24, 'Drone', [-140, 140], script='DroneA', gap=1, condition='World1')
    L.wormhole(56, 0)
    # Human side: beam ships.
    L.together(64, foe('BattleCruiser', 0))
    L.wave(66, 'Fighter', [-130, -130], script='CrossRight', gap=0.8)
    L.wave(72, 'Fighter', [130, 130], script='CrossLeft', gap=0.8)
    L.together(82, foe('Dreadnought', 60, script='DreadnoughtD'))
    L.wave(84, 'Drone', [-140, -140, -140], script='DroneA', gap=0.5)
    L.wave(66, 'Scarab', [-70, 70], gap=1.5, condition='World0')
    L.together(80, foe('BiologicalCannon', 0), condition='World0')
    L.wormhole(95, -30)
    L.wave(102, 'Stalker', [-100, 100], gap=0.7)
    L.together(104, foe('Scorpion', 80, script='ScorpionCW'), foe('Scorpion', -80, script='ScorpionCCW'))
    L.put(110, PlaySound('Meteor'), meteor(-80, -80))
    L.together(110.7, meteor(100, -106))
    L.together(116, foe('Goliath', -40))
    L.together(122, foe('BiologicalCannon', 90))
    L.wave(104, 'Fighter', [-60, 60], gap=2, condition='World1')
    L.together(118, foe('Corvette', 0), condition='World1')
    L.wormhole(138, 40)
    L.together(146, foe('Dreadnought', 0, script='DreadnoughtH'))
    L.wave(150, 'Fighter', [-40], script='ChangeCircle')
    L.wave(152, 'Fighter', [40], script='ChangeCircle')
    L.wave(146, 'Scarab', [-90, 0, 90, -45, 45], gap=0.6)
    L.together(162, foe('Dreadnought', -90, script='DreadnoughtB'), foe('Stalker', 0))
    L.together(164, foe('Dreadnought', 90, script='DreadnoughtE'))
    L.finish(184)
    return L.tl


def level5():
    """Dusk Gate: everything at once; the battleship returns, then the dragon."""
    L = Level()
    L.start('Assets/SpaceBackground3.png', 'Assets/AlienBackground.png', ship='MaxShip', banner=False,
            human_layers=('near',), alien_layers=('near',))
    L.put(0.5, Spawn('Warning', Time=2, StartLevel=1, EscapeTime=2.5))
    # The ship starts on the alien side; the first wormhole takes it to the human side.
    L.wave(3, 'Scarab', [-90, 90, 0], gap=0.6)
    L.together(8, foe('Scorpion', -70, script='ScorpionCCW'))
    L.wormhole(12, 0)
    L.together(18, foe('Dreadnought', 0, script='DreadnoughtI'))
    L.together(22, foe('Corvette', -90), foe('Corvette', 90))
    L.together(36, foe('LandMiner', -50), foe('Destroyer', 40))
    L.wave(40, 'Fighter', [-130, -70], script='CrossCircle', gap=1)
    L.together(42, foe('Dreadnought', 0, script='DreadnoughtF'))
    L.together(52, foe('Frigate', -60), foe('Frigate', 60, script='FrigateTurn'))
    L.wave(24, 'Stalker', [-60, 60], gap=1.5, condition='World0')
    L.together(40, foe('BiologicalCannon', 0), condition='World0')
    L.wormhole(56, 0, condition='World0')
    t = L.boss(64, 'DreadnoughtBoss', 'HumanBossOne', extra='HumanBossHealthbar')
    # The fallen battleship leaves a wormhole to the alien side.
    L.put(t + 2, Spawn('Warning', Time=2, StartLevel=0, EscapeTime=4))
    a = t + 8
    L.wave(a, 'Scarab', [-110, -40, 30, 100], gap=0.5)
    L.together(a + 6, foe('Scorpion', 80, script='ScorpionCW'), foe('Scorpion', -80, script='ScorpionCCW'))
    L.put(a + 12, PlaySound('Meteor'), meteor(-100, -78))
    L.together(a + 12.6, meteor(40, -96))
    L.together(a + 13.2, meteor(130, -108))
    L.together(a + 16, foe('Goliath', 0))
    L.together(a + 26, foe('BiologicalCannon', -90), foe('BiologicalCannon', 90))
    L.wave(a + 30, 'Stalker', [-60, 60, 0], gap=0.8)
    L.wave(a + 10, 'Fighter', [-90, 90, 0], gap=1.2, condition='World1')
    L.together(a + 24, foe('Dreadnought', 0, script='DreadnoughtC'), condition='World1')
    # Bring a straggler over for the last fight.
    L.wormhole(a + 36, 0, condition='World1')
    t = L.boss(a + 44, 'AlienBossOne', 'AlienBoss', extra='AlienBossHealthbar')
    L.finish(t + 3, exit_wormhole=False)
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
            print('%s: %d entries, last at %.1f s' % (name, sum(len(e.entries) for e in tl.events), tl.length()))
    if stale:
        print('out of date: ' + ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
