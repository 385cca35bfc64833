#!/usr/bin/env python3
"""Checks the Duskfold content folder the way the game reads it.

Starts from the files the engine opens by name (the ten game states, the camera, the
menu files, the objects the rules create) and follows every reference: timelines and
their spawn kinds, archetype components, scripts, textures, animations, menu entry,
button, scroll-view, slider and selector files, and the string arguments the Lua
scripts pass to Shoot/ShootAtShip/ChangeSprite. Every script must compile with luajit
and luac5.1 (when installed) and may only call the engine functions and the standard
libraries.

Usage: python3 tools/content/check.py [CONTENT_DIR]     exit status 1 on any error
"""
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

SCRIPTS = [
    "AlienBoss", "CircleA", "CircleB", "Corvette", "Drift", "DroneA", "DroneB", "Empty", "Fighter", "Frigate",
    "FrigateTurn", "FrozenOrb", "Goliath", "HomingMissile", "HumanBossOne", "LandMiner", "NegSineBullet", "Scarab",
    "SineBullet", "Stalker", "StopAndGoBullet", "DreadnoughtA", "DreadnoughtB", "DreadnoughtC", "DreadnoughtD",
    "DreadnoughtE", "DreadnoughtF", "DreadnoughtG", "DreadnoughtH", "DreadnoughtI", "DreadnoughtBoss", "Asteroid",
    "Meteor", "BiologicalCannon", "HeadCrab", "Destroyer", "DestroyerBullet", "BendBack", "CrossCircle",
    "ChangeCircle", "CrossLeft", "CrossRight", "BattleCruiser", "BulletGrow", "BulletShrink", "WormHole", "Fade",
    "ScorpionCCW", "ScorpionCW", "TempWormHole", "PermaWormHole", "Split"]
SCRIPT_PATHS = ["LuaScripts/%s.lua" % s for s in SCRIPTS]

ENGINE_FUNCTIONS = {
    "SetYVelocity": 1, "SetXVelocity": 1, "SetVelocity": 1, "SetXAcceleration": 1, "SetYAcceleration": 1,
    "SetAcceleration": 1, "MoveDown": 0, "SetAngle": 1, "Accelerate": 1, "ChangeVelocity": 2, "SineWave": 2,
    "Circle": 2, "ChangeAngle": 1, "Scale": 1, "AccelerateToShip": 1, "AccelerateToPoint": 1, "Shoot": 8,
    "ShootAtShip": 8, "EmitParticles": 10, "WormHoleParticles": 12, "ShootLaser": 3, "StopLaser": 0,
    "ResetShot": 0, "SpawnHole": 0, "Destroy": 0, "ChangeSprite": 3, "DropPowerUp": 0, "Latch": 0,
    "ChangeColor": 4, "SetColor": 4, "Rotate": 1, "RotateTurret": 0, "ChangeState": 0, "LaunchMeteor": 0}
LUA_GLOBALS = {"math", "string", "table", "pairs", "ipairs", "tostring", "tonumber", "type", "print", "Death",
               "counter", "health", "timer", "boss_counter", "select", "unpack", "next", "error", "assert"}
LUA_KEYWORDS = {"and", "break", "do", "else", "elseif", "end", "false", "for", "function", "if", "in", "local",
                "nil", "not", "or", "repeat", "return", "then", "true", "until", "while"}

TEXTURES = set("""Assets/MasterShip_SpriteSheet.png Assets/PlayerBullet.png Assets/SpaceEnemyBullet.png Assets/Missile.png
Assets/AlienBullet.png Assets/LandMine.png Assets/Square.png Assets/particle.png Assets/Fighter.png Assets/Corvette.png
Assets/Frigate.png Assets/LandMiner.png Assets/Scout.png Assets/Goliath.png Assets/Scarab.png Assets/Stalker.png
Assets/Destroyer.png Assets/BiologicalCannon.png Assets/HeadCrab2.png Assets/DestroyerTurret.png Assets/OneUpPowerUp.png
Assets/LifeRegenPowerUp.png Assets/ShieldPowerUp.png Assets/RateOfFirePowerUp.png Assets/StraightShotPowerUp.png
Assets/SinePowerUp.png Assets/RagePowerUp.png Assets/Bomb.png Assets/Sheildsup_SpriteSheet.png Assets/Wormhole.png
Assets/AlienWormhole.png Assets/Laser.png Assets/ShieldBubble.png Assets/RageBubble.png Assets/HumanBossOne.png
Assets/DragonBoss.png Assets/DragonBossCharge.png Assets/Dreadnought.png Assets/HUD/HUD.png
Assets/HUD/PauseScreenControls.png Assets/HUD/BossHealth.png Assets/HUD/Warning.png Assets/HUD/Escape.png
Assets/HUD/HealthDamageGlow.png Assets/HUD/Lives.png Assets/HUD/ShieldBar.png Assets/HUD/Bombs0.png
Assets/HUD/bombs1.png Assets/HUD/Bombs2.png Assets/HUD/Bombs3.png Assets/HUD/HostilesDetected.png Assets/HUD/WarpBar.png
Assets/SpaceBackground.png Assets/SpaceBackground_Layer2.png Assets/SpaceBackground_Layer3.png Assets/SpaceBackground2.png
Assets/SpaceBackground3.png Assets/AlienBackground.png Assets/AlienBackground_Layer2.png Assets/AlienBackground_Layer3.png
Assets/DeadBackGround.png Assets/AlienBackground2.png Assets/AlienBackground3.png Assets/WinScreen.png
Assets/MarrowbyLogo.png Assets/KestruneLogo.png Assets/MENUItems/xboxSplash.png Assets/MENUItems/MenuBackgroundCropped.png
Assets/MENUItems/LEVELSELECTButton.png Assets/MENUItems/MenuExample.jpg Assets/MENUItems/Tutorial.png
Assets/MENUItems/LevelSelectButton.png Assets/MENUItems/CreditButton.png Assets/MENUItems/ExitButton.png
Assets/MENUItems/StartButton.png Assets/MENUItems/SelectionBar.png Assets/MENUItems/CreditList.png
Assets/MENUItems/LevelOneButton.png Assets/MENUItems/LevelTwoButton.png Assets/MENUItems/LevelThreeButton.png
Assets/MENUItems/LevelFourButton.png Assets/MENUItems/LevelFiveButton.png Assets/MENUItems/HSBackGround.png
Assets/MENUItems/SoundBar.png Assets/MENUItems/HighScores.png Assets/MENUItems/Settings.png
Assets/MENUItems/ApplyButton.png Assets/MENUItems/QuitButtonPause.png Assets/MENUItems/RestartButton.png
Assets/MENUItems/ReturnButtonPause.png Assets/MENUItems/PausedButton.png Assets/MENUItems/StartScreen.png
Assets/MENUItems/Cursor.png Assets/MENUItems/ArrowButtonRight.png Assets/MENUItems/ArrowButtonLeft.png
Assets/MENUItems/SFX.png Assets/MENUItems/Music.png Assets/MENUItems/Resolution.png Assets/MENUItems/FullScreen_Exit.png
Assets/MENUItems/Options_Bar.png Assets/MENUItems/FullScreen_On.png Assets/Potato.png Assets/Scorpion.png""".split())
ANIMATIONS = {"ShipAnimootion.txt": 16, "SheildsUp.txt": 8, "LivesAnimation.txt": 5}

STATES = ["Menu.txt", "Level1.txt", "Level2.txt", "Level3.txt", "Level4.txt", "Level5.txt", "Intro.txt", "Dead.txt",
          "StartScreen.txt", "WinScreen.txt"]
POWERUPS = ["LifeRegen.txt", "OneUp.txt", "Rage.txt", "RateOfFire.txt", "Shield.txt", "SineShot.txt",
            "StraightShot.txt", "Bomb.txt"]
# Objects the engine itself creates, by file name, and what they need.
ENGINE_OBJECTS = {"Camera.txt": {"Camera"}, "Wormhole.txt": {"Body", "ScriptComponent", "Transform"},
                  "WormHole.txt": {"Body", "ScriptComponent", "Transform"}, "MiniWormhole.txt": {"Body", "Transform"},
                  "Laser.txt": {"Body", "Transform"}, "LivesPickUp.txt": {"Sprite", "Transform"},
                  "PlayerBullet.txt": {"Body", "ScriptComponent", "Transform"},
                  "Meteor.txt": {"Body", "ScriptComponent", "Transform"}}
for p in POWERUPS:
    ENGINE_OBJECTS[p] = {"Body", "Transform", "PowerUp", "Sprite"}

PLAYER_KINDS = {"PlayerShip": "TestShip.txt", "MaxShip": "MaxShip.txt"}
ENEMY_KINDS = {"Fighter": "Fighter.txt", "Corvette": "Corvette.txt", "Frigate": "Frigate.txt",
               "LandMiner": "LandMiner.txt", "Destroyer": "Destroyer.txt", "BattleCruiser": "BattleCruiser.txt",
               "Drone": "Drone.txt", "Scarab": "Scarab.txt", "Goliath": "Goliath.txt", "Stalker": "Stalker.txt",
               "BiologicalCannon": "Biological Cannon.txt", "Scorpion": "Scorpion.txt",
               "Dreadnought": "Dreadnought.txt", "DreadnoughtBoss": "DreadnoughtBoss.txt",
               "Asteroid": "Asteroid.txt", "Meteor": "Meteor.txt", "AlienBossOne": "AlienBossOne.txt"}
BACKGROUND_KINDS = {"AlienBackground": "AlienBackground.txt", "HumanBackground": "HumanBackground.txt",
                    "FrontAlienBackground": "FrontAlienBackground.txt", "FrontHumanBackground": "HumanBackground.txt",
                    "BackAlienBackground": "AlienBackground.txt", "BackHumanBackground": "HumanBackground.txt"}
HUD_KINDS = {"HumanBossHealthbar": "HumanBossHealth.txt", "AlienBossHealthbar": "AlienBossHealth.txt",
             "HUD": "HUD.txt", "Lives": "Lives.txt", "Shield": "Shields.txt", "RageMeter": "RAGEMeter.txt",
             "WormholeMeter": "WormholeMeter.txt", "Bombs": "BombsHUD.txt", "ShieldBubble": "ShieldGlow.txt",
             "RageBubble": "RageGlow.txt"}
SCREEN_KINDS = {"DeadBackGround": "DeadBackGround.txt", "KestruneLogo": "KestruneLogo.txt",
                "MarrowbyLogo": "MarrowbyLogo.txt", "XboxSplash": "XboxSplash.txt",
                "MenuBackground": "MenuBackground.txt", "DeadMenu": "DeadMenu.txt", "WinMenu": "WinMenu.txt",
                "WinScreen": "WinBackGround.txt", "StartScreen": "StartScreenPicture.txt"}
OTHER_KINDS = {"Warning": "Warning.txt", "HealthWarning": "HealthWarning.txt", "WormHole": "Wormhole.txt"}
KINDS = {}
for table in (PLAYER_KINDS, ENEMY_KINDS, BACKGROUND_KINDS, HUD_KINDS, SCREEN_KINDS, OTHER_KINDS):
    KINDS.update(table)
SETTINGS = {"PX", "PY", "Angle", "Script", "Sprite", "Time", "StartLevel", "EscapeTime"}
COMMANDS = {"Spawn", "ChangeLevel", "Victory", "Loop", "PlaySound"}

BODY_SHAPES = {"Circle", "Box", "Bullet", "Laser", "Wormhole", "Landmine"}
KEYWORDS = {"Transform", "Camera", "Sprite", "Script", "Body", "ScriptComponent", "PowerUp", "PauseMenu",
            "PauseButton", "Turret"}


class Checker:
    def __init__(self, root):
        self.root = root
        self.errors, self.warnings = [], []
        self.archetypes = {}  # name -> set of component keywords (None when unreadable)
        self.used = set()
        self.shot_archetypes = set()
        # The engine itself runs these: the player's guns, SpawnHole and a boss's death.
        self.scripts_used = {'LuaScripts/Empty.lua', 'LuaScripts/SineBullet.lua', 'LuaScripts/NegSineBullet.lua',
                             'LuaScripts/Drift.lua', 'LuaScripts/PermaWormHole.lua'}

    def error(self, where, msg):
        self.errors.append('%s: %s' % (where, msg))

    def warn(self, where, msg):
        self.warnings.append('%s: %s' % (where, msg))

    def path(self, name):
        return os.path.join(self.root, name)

    def exists(self, name):
        return os.path.isfile(self.path(name))

    def tokens(self, name):
        self.used.add(name)
        with open(self.path(name), 'rb') as f:
            return f.read().decode('latin-1').split()

    # ---- archetypes ------------------------------------------------------------
    def archetype(self, name, where):
        if name in self.archetypes:
            return self.archetypes[name]
        if not self.exists(name):
            self.error(where, 'archetype "%s" does not exist' % name)
            self.archetypes[name] = None
            return None
        self.archetypes[name] = set()
        comps = self.archetypes[name]
        toks = self.tokens(name)
        i = 0

        def need(kind, count):
            nonlocal i
            vals = toks[i:i + count]
            if len(vals) < count:
                self.error(name, '%s: expected %d values, found %d' % (kind, count, len(vals)))
                i = len(toks)
                return None
            i += count
            return vals

        def nums(kind, vals, ints=()):
            out = []
            for k, v in enumerate(vals):
                try:
                    out.append(int(v) if k in ints else float(v))
                except ValueError:
                    self.error(name, '%s field %d: "%s" is not a%s number' % (kind, k + 1, v, 'n integer' if k in ints else ''))
                    out.append(0)
            return out

        while i < len(toks):
            word = toks[i]
            i += 1
            if word not in KEYWORDS:
                self.error(name, 'unknown word "%s" (skipped by the factory)' % word)
                continue
            comps.add(word)
            if word == 'Transform':
                v = need(word, 4)
                if v:
                    x, y, rot, side = nums(word, v, ints=(3,))
                    if side not in (0, 1, 2, 3):
                        self.error(name, 'Transform side %d' % side)
            elif word == 'Camera':
                pass
            elif word == 'Sprite':
                v = need(word, 10)
                if not v:
                    continue
                tex, anim = v[0], v[1]
                n = nums(word, v[2:], ints=(0,))
                if tex not in TEXTURES:
                    self.error(name, 'texture "%s" is not in the texture table' % tex)
                elif not self.exists(tex):
                    self.error(name, 'texture file "%s" is missing' % tex)
                if not -90 <= n[1] <= 11:
                    self.error(name, 'sprite depth %g is outside -90..11 (not drawn)' % n[1])
                if n[2] <= 0 or n[3] <= 0:
                    self.warn(name, 'sprite size %g x %g' % (n[2], n[3]))
                if anim != '0':
                    if anim not in ANIMATIONS:
                        self.error(name, 'animation "%s" is not loaded by the game' % anim)
                    g = need(word, 2)
                    if g:
                        cols, rows = nums(word, g, ints=(0, 1))
                        if anim in ANIMATIONS and cols * rows < ANIMATIONS[anim]:
                            self.error(name, '%s has %d cells but the sheet is %d x %d' % (anim, ANIMATIONS[anim], cols, rows))
            elif word == 'Script':
                v = need(word, 1)
                if v:
                    self.timeline(v[0], name)
            elif word == 'Body':
                v = need(word, 21)
                if v:
                    if v[0] not in BODY_SHAPES:
                        self.error(name, 'unknown body shape "%s"' % v[0])
                    nums(word, v[1:], ints=(12,))
            elif word == 'ScriptComponent':
                v = need(word, 1)
                if v:
                    self.script_ref(v[0], name)
            elif word == 'PowerUp':
                v = need(word, 8)
                if v:
                    nums(word, v, ints=(0, 4, 5, 7))
                    if 'Body' not in comps:
                        self.error(name, 'PowerUp without a Body before it')
            elif word == 'PauseMenu':
                v = need(word, 1)
                if v:
                    nums(word, v, ints=(0,))
                buttons = 0
                while i < len(toks) and toks[i] == 'Button':
                    b = toks[i + 1] if i + 1 < len(toks) else None
                    i += 2
                    if b is None:
                        self.error(name, '"Button" without a file name')
                        break
                    buttons += 1
                    c = self.archetype(b, name)
                    if c is not None and 'PauseButton' not in c:
                        self.error(name, 'button "%s" has no PauseButton' % b)
                if i >= len(toks):
                    self.error(name, 'PauseMenu button list needs a closing word')
                else:
                    i += 1  # the word that ends the list is consumed with it
                if buttons > 4:
                    self.error(name, 'a pause menu holds at most four buttons')
            elif word == 'PauseButton':
                v = need(word, 2)
                if v:
                    nums(word, v)
            elif word == 'Turret':
                v = need(word, 1)
                if v:
                    if 'Body' not in comps:
                        self.error(name, 'Turret without a Body before it')
                    self.archetype(v[0], name)
        if 'Sprite' in comps and 'Transform' not in comps:
            self.error(name, 'Sprite without a Transform')
        return comps

    def script_ref(self, path, where):
        self.scripts_used.add(path)
        if path not in SCRIPT_PATHS:
            self.error(where, 'script "%s" is not one of the 52 loaded scripts' % path)
        elif not self.exists(path):
            self.error(where, 'script file "%s" is missing' % path)

    # ---- timelines -------------------------------------------------------------
    def parse_timeline(self, data):
        """The level script's character state machine, node = [name, children]."""
        root = ['', [], None]
        cur = root
        pos = data.find(b'\n')
        pos = len(data) if pos < 0 else pos + 1
        collecting, buf = False, ''
        n = len(data)
        while pos < n:
            ch = chr(data[pos])
            pos += 1
            if not collecting:
                if ch == '<':
                    if pos >= n:
                        break
                    nxt = chr(data[pos])
                    pos += 1
                    if nxt == '/':
                        if cur[2] is None:
                            raise ValueError('closing tag with nothing open')
                        cur = cur[2]
                    else:
                        buf = '' if nxt == '_' else nxt
                        collecting = True
            elif ch == '>':
                child = [buf, [], cur]
                cur[1].append(child)
                cur = child
                if pos >= n:
                    break
                nxt = chr(data[pos])
                pos += 1
                if nxt in '\r\n':
                    collecting = False
                else:
                    buf = nxt
            elif ch == '<':
                cur[1].append([buf, [], cur])
                if cur[2] is None:
                    raise ValueError('value outside any element')
                cur = cur[2]
                collecting = False
            else:
                buf += ch
        if cur is not root:
            raise ValueError('unclosed element "%s"' % cur[0])
        return root

    def timeline(self, name, where):
        if name in self.used:
            return
        if not self.exists(name):
            self.error(where, 'timeline "%s" does not exist' % name)
            return
        self.used.add(name)
        with open(self.path(name), 'rb') as f:
            data = f.read()
        try:
            root = self.parse_timeline(data)
        except ValueError as e:
            self.error(name, 'malformed: %s' % e)
            return
        if len(root[1]) != 1:
            self.error(name, 'expected one top element, found %d' % len(root[1]))
            if not root[1]:
                return
        level = root[1][0]
        self.timeline_info[name] = info = {'end': [], 'kinds': set(), 'last': 0.0}
        for ev in level[1]:
            self.event(name, ev, info)

    def value(self, node):
        return node[1][0][0] if len(node[1]) == 1 and not node[1][0][1] else None

    def event(self, tl, ev, info):
        where = '%s event "%s"' % (tl, ev[0])
        try:
            start = float(ev[0])
        except ValueError:
            self.error(where, 'event name is not a time')
            start = 0
        kids = ev[1]
        if len(kids) < 3:
            self.error(where, 'an event needs a counter, a Condition and entries')
            return
        if self.value(kids[0]) is None:
            self.error(where, 'first child must be a counter with one value')
        if kids[1][0] != 'Condition':
            self.error(where, 'second child must be "Condition"')
        elif self.value(kids[1]) not in ('Yes', 'World0', 'World1'):
            self.error(where, 'Condition "%s" (must be Yes, World0 or World1)' % self.value(kids[1]))
        for entry in kids[2:]:
            self.entry(tl, where, start, entry, info)

    def entry(self, tl, where, start, entry, info):
        w = '%s entry "%s"' % (where, entry[0])
        try:
            t = float(entry[0])
        except ValueError:
            self.error(w, 'entry name is not a time')
            return
        if t < start:
            self.warn(w, 'entry runs before its event starts (it runs at %s)' % start)
        info['last'] = max(info['last'], t)
        if not entry[1] or entry[1][0][0] != 'Done' or self.value(entry[1][0]) != 'No':
            self.error(w, 'first child must be <Done>No</Done>')
        for cmd in entry[1][1:]:
            name = cmd[0]
            if name not in COMMANDS:
                self.error(w, 'unknown command "%s" (ignored by the game)' % name)
            elif name == 'Spawn':
                seen = set()
                for kind in cmd[1]:
                    self.spawn_kind(tl, w, kind, seen, info)
            elif name == 'ChangeLevel':
                lv = cmd[1][0] if cmd[1] else None
                if lv is None or lv[0] != 'Level' or self.value(lv) not in ('Empty', 'StartScreen', 'WinScreen'):
                    self.error(w, 'ChangeLevel needs <Level>Empty|StartScreen|WinScreen</Level>')
                else:
                    info['end'].append((t, self.value(lv)))
            elif name == 'Loop':
                try:
                    float(self.value(cmd) or '')
                except ValueError:
                    self.error(w, 'Loop needs a time')
            elif name == 'PlaySound':
                if self.value(cmd) not in ('Warning', 'Meteor'):
                    self.warn(w, 'PlaySound "%s" plays the warning' % self.value(cmd))
            elif name == 'Victory' and cmd[1]:
                self.warn(w, 'Victory takes no content')

    def spawn_kind(self, tl, w, kind, seen, info):
        k = kind[0]
        if k not in KINDS:
            self.error(w, 'unknown spawn kind "%s"' % k)
            return
        if k in seen:
            self.error(w, 'kind "%s" twice in one Spawn: only the first is made' % k)
        seen.add(k)
        info['kinds'].add(k)
        settings = {}
        for s in kind[1]:
            if s[0] not in SETTINGS:
                self.error(w, '%s: unknown setting "%s"' % (k, s[0]))
                continue
            v = self.value(s)
            if v is None:
                self.error(w, '%s: setting %s needs one value' % (k, s[0]))
                continue
            if v != v.strip():
                self.error(w, '%s: value "%s" has surrounding spaces' % (k, v))
            settings[s[0]] = v
        for key in ('PX', 'PY', 'Angle', 'Time', 'StartLevel', 'EscapeTime'):
            if key in settings:
                try:
                    float(settings[key])
                except ValueError:
                    self.error(w, '%s: %s "%s" is not a number' % (k, key, settings[key]))
        comps = self.archetype(KINDS[k], w)
        if k in ENEMY_KINDS or k == 'WormHole':
            if 'Script' not in settings:
                self.warn(w, '%s without a Script: it gets none' % k)
            else:
                self.script_ref(settings['Script'], w)
            if comps is not None and not {'Body', 'ScriptComponent'} <= comps:
                self.error(w, '%s needs a Body and a ScriptComponent' % KINDS[k])
        if k in BACKGROUND_KINDS:
            tex = settings.get('Sprite')
            if tex is None:
                self.error(w, '%s needs a Sprite' % k)
            elif tex not in TEXTURES:
                self.error(w, '%s: texture "%s" is not in the texture table' % (k, tex))
        if k in PLAYER_KINDS and comps is not None and not {'Body', 'PowerUp', 'Sprite'} <= comps:
            self.error(w, '%s needs a Body, a PowerUp and a Sprite' % KINDS[k])

    # ---- menus -----------------------------------------------------------------
    def menu_item(self, name, where):
        c = self.archetype(name, where)
        if c is not None and not {'Transform', 'Sprite'} <= c:
            self.error(name, 'menu images need a Transform and a Sprite')

    def menu_file(self, name):
        if not self.exists(name):
            self.error('menus', 'menu file "%s" does not exist' % name)
            return
        toks = self.tokens(name)
        i = 0
        while i < len(toks):
            if toks[i] == '4':  # a settings screen: no file follows
                i += 1
                continue
            if i + 1 >= len(toks):
                break
            kind, file_name = toks[i], toks[i + 1]
            i += 2
            if kind == '1':
                self.entry_list(file_name, name)
            elif kind == '2':
                self.counted(file_name, name, 2, lambda r: (self.menu_item(r[0], file_name), self.flag(r[1], file_name)))
            elif kind == '3':
                self.button_list(file_name, name)
            else:
                self.error(name, 'unknown record kind "%s"' % kind)
        if i != len(toks):
            self.error(name, 'trailing token')

    def flag(self, tok, where):
        if tok not in ('0', '1'):
            self.error(where, 'expected 0 or 1, found "%s"' % tok)

    def counted(self, name, where, width, each):
        if not self.exists(name):
            self.error(where, '"%s" does not exist' % name)
            return
        toks = self.tokens(name)
        try:
            n = int(toks[0])
        except (IndexError, ValueError):
            self.error(name, 'must start with a count')
            return
        rest = toks[1:]
        if len(rest) != n * width:
            self.error(name, 'count %d but %d tokens follow (expected %d)' % (n, len(rest), n * width))
        for k in range(min(n, len(rest) // width)):
            each(rest[k * width:(k + 1) * width])

    def entry_list(self, name, where):
        if not self.exists(name):
            self.error(where, 'entry list "%s" does not exist' % name)
            return
        toks = self.tokens(name)
        try:
            n = int(toks[0])
        except (IndexError, ValueError):
            self.error(name, 'must start with a count')
            return
        i = 1

        def take():
            nonlocal i
            if i >= len(toks):
                raise IndexError
            i += 1
            return toks[i - 1]
        try:
            for _ in range(n):
                self.menu_item(take(), name)
                # "Top:BACK" adds a caption drawn on the image.
                place = take().split(':', 1)[0]
                if place not in ('Top', 'Mid', 'Bot'):
                    self.error(name, 'placement "%s" (Top, Mid or Bot)' % place)
                if take() != '0':
                    self.counted(take(), name, 3, lambda r: (self.menu_item(r[0], name), self.flag(r[1], name),
                                                           self.flag(r[2], name)))
                if take() != '0':
                    self.entry_list(take(), name)
                if take() != '0' and not self.exists('HighScores.txt'):
                    self.error(name, 'HighScores.txt is missing')
                if take() != '0':
                    self.slider_file(take(), name)
                if take() != '0':
                    self.button_list(take(), name)
                if take() != '0':
                    self.selector_file(take(), name)
                self.flag(take(), name)
                int(take())
        except IndexError:
            self.error(name, 'ends in the middle of an entry')
        except ValueError:
            self.error(name, 'an entry action is not a number')
        if i != len(toks):
            self.error(name, '%d tokens after the last entry' % (len(toks) - i))

    def button_list(self, name, where):
        if not self.exists(name):
            self.error(where, 'button list "%s" does not exist' % name)
            return
        toks = self.tokens(name)
        try:
            n = int(toks[0])
            i, count = 1, 0
            while count < n:
                t = int(toks[i])
                if t == 14:
                    count += self.slider_file(toks[i + 1], name)
                    i += 2
                elif t == 15:
                    self.selector_file(toks[i + 1], name)
                    count += 1
                    i += 2
                elif t == 10:
                    self.menu_item(toks[i + 1], name)
                    self.menu_item(toks[i + 2], name)
                    self.flag(toks[i + 3], name)
                    int(toks[i + 4])
                    count += 1
                    i += 5
                else:
                    self.menu_item(toks[i + 1], name)
                    self.flag(toks[i + 2], name)
                    int(toks[i + 3])
                    count += 1
                    i += 4
            if i != len(toks):
                self.error(name, 'tokens after the last button')
        except (IndexError, ValueError):
            self.error(name, 'malformed button list')

    def slider_file(self, name, where):
        found = [0]

        def each(r):
            self.menu_item(r[0], name)
            self.flag(r[1], name)
            self.button_list(r[2], name)
            found[0] += 1
        self.counted(name, where, 3, each)
        return found[0]

    def selector_file(self, name, where):
        if not self.exists(name):
            self.error(where, 'selector "%s" does not exist' % name)
            return
        toks = self.tokens(name)
        if len(toks) < 2:
            self.error(name, 'needs a label and an arrow list')
            return
        self.menu_item(toks[0], name)
        self.button_list(toks[1], name)
        pairs = toks[2:]
        if len(pairs) % 2 or not pairs:
            self.error(name, 'resolutions must be width/height pairs')
        for p in pairs:
            if not p.isdigit():
                self.error(name, 'resolution "%s" is not a number' % p)

    # ---- scripts ---------------------------------------------------------------
    def lua(self):
        folder = self.path('LuaScripts')
        present = {'LuaScripts/' + f for f in os.listdir(folder) if f.endswith('.lua')} if os.path.isdir(folder) else set()
        for p in SCRIPT_PATHS:
            if p not in present:
                self.error('LuaScripts', 'missing %s' % p)
        for p in sorted(present - set(SCRIPT_PATHS)):
            self.warn(p, 'not loaded by the game (not one of the 52 names)')
        compilers = [c for c in (['luajit', '-bl'], ['luac5.1', '-p']) if shutil.which(c[0])]
        if len(compilers) < 2:
            self.warn('LuaScripts', 'luajit or luac5.1 not installed; compile check incomplete')
        for p in sorted(present & set(SCRIPT_PATHS)):
            self.used.add(p)
            full = self.path(p)
            for c in compilers:
                r = subprocess.run(c + [full], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                if r.returncode:
                    self.error(p, '%s: %s' % (c[0], r.stderr.strip()))
            with open(full) as f:
                self.lua_calls(p, f.read())

    def lua_calls(self, name, src):
        code = re.sub(r'--[^\n]*', '', src)
        strings = re.findall(r'"([^"]*)"', code)
        bare = re.sub(r'"[^"]*"', '""', code)
        defined = set(re.findall(r'\bfunction\s+([A-Za-z_]\w*)', bare))
        def names(lists):
            return {n.strip() for group in lists for n in group.split(',') if n.strip()}
        local_names = set(re.findall(r'\blocal\s+function\s+([A-Za-z_]\w*)', bare))
        local_names |= names(re.findall(r'\blocal\s+(?!function\b)([A-Za-z_][\w\s,]*?)\s*(?:=|$)', bare, re.M))
        local_names |= names(re.findall(r'\bfunction\b[\w\s.:]*\(([\w\s,]*)\)', bare))
        local_names |= names(re.findall(r'\bfor\s+([A-Za-z_][\w\s,]*?)\s*(?:=|\bin\b)', bare))
        assigned = names(re.findall(r'^\s*([A-Za-z_][\w\s,]*?)\s*=[^=]', bare, re.M))
        # Names given a string once ("local B = \"EnemyBullet.txt\"") stand for it in shot calls.
        constants = dict(re.findall(r'\blocal\s+([A-Za-z_]\w*)\s*=\s*("[^"]*")\s*$', code, re.M))
        if 'Death' not in defined:
            self.error(name, 'defines no Death function (a dying object would report a script error and never go away)')
        for m in re.finditer(r'(?<![.:\w])([A-Za-z_]\w*)\s*\(', bare):
            f = m.group(1)
            if f in LUA_KEYWORDS or f in ENGINE_FUNCTIONS or f in LUA_GLOBALS or f in defined or f in local_names:
                continue
            self.error(name, 'calls "%s", which is not an engine function' % f)
        for m in re.finditer(r'(?<![.:\w])([A-Za-z_]\w*)\b', bare):
            v = m.group(1)
            if (v in LUA_KEYWORDS or v in ENGINE_FUNCTIONS or v in LUA_GLOBALS or v in defined or
                    v in local_names or v in assigned):
                continue
            if bare[m.end():m.end() + 1] == '.' or bare[max(0, m.start() - 1):m.start()] == '.':
                continue
            self.error(name, 'reads "%s", which nothing sets (a typo reads as nil)' % v)
        # Argument counts and the file names passed as strings.
        for m in re.finditer(r'(?<![.:\w])(Shoot|ShootAtShip|ChangeSprite)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)', code):
            args = self.split_args(m.group(2))
            f = m.group(1)
            if len(args) != ENGINE_FUNCTIONS[f]:
                self.error(name, '%s takes %d arguments, given %d' % (f, ENGINE_FUNCTIONS[f], len(args)))
                continue
            if f == 'ChangeSprite':
                tex = args[0].strip('"')
                if tex not in TEXTURES:
                    self.error(name, 'ChangeSprite texture "%s" is not in the texture table' % tex)
                continue
            script, arch = constants.get(args[4], args[4]), constants.get(args[5], args[5])
            if script.startswith('"'):
                self.script_ref(script.strip('"'), name)
            elif script != 'E':
                self.warn(name, '%s script argument %s not checked' % (f, script))
            a = arch.strip('"')
            comps = self.archetype(a, name)
            self.shot_archetypes.add(a)
            if comps is not None and not {'Body', 'ScriptComponent', 'Transform'} <= comps:
                self.error(name, 'shot archetype "%s" needs Transform, Body and ScriptComponent' % a)
        for m in re.finditer(r'(?<![.:\w])([A-Z]\w*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)', code):
            f = m.group(1)
            if f in ENGINE_FUNCTIONS and f not in ('Shoot', 'ShootAtShip', 'ChangeSprite'):
                n = len(self.split_args(m.group(2)))
                if n != ENGINE_FUNCTIONS[f]:
                    self.error(name, '%s takes %d arguments, given %d' % (f, ENGINE_FUNCTIONS[f], n))
        for s in strings:
            if s.endswith('.lua'):
                self.script_ref(s, name)

    @staticmethod
    def split_args(text):
        args, depth, cur = [], 0, ''
        for ch in text:
            if ch == '(':
                depth += 1
            elif ch == ')':
                depth -= 1
            if ch == ',' and depth == 0:
                args.append(cur.strip())
                cur = ''
            else:
                cur += ch
        if cur.strip():
            args.append(cur.strip())
        return args

    # ---- everything --------------------------------------------------------------
    def run(self):
        self.timeline_info = {}
        for s in STATES:
            c = self.archetype(s, 'game states')
            if c is not None and 'Script' not in c:
                self.error(s, 'a game state needs a Script (its timeline)')
        for name, need in sorted(ENGINE_OBJECTS.items()):
            c = self.archetype(name, 'engine objects')
            if c is not None and not need <= c:
                self.error(name, 'needs %s' % ', '.join(sorted(need - c)))
        # The game's data set provides every file of the spawn table, used or not.
        for kind, name in sorted(KINDS.items()):
            self.archetype(name, 'spawn kind %s' % kind)
        for name in ('Escape.txt', 'HostilesDetected.txt'):
            c = self.archetype(name, 'warning banner')
            if c is not None and 'Sprite' not in c:
                self.error(name, 'needs a Sprite')
        for m in ('FirstMenu.txt', 'OptionsMenu.txt', 'MainMenuPause.txt'):
            self.menu_file(m)
        # The volume sliders' fill bar.
        self.menu_item('VolumeFill.txt', 'volume sliders')
        if self.exists('HighScores.txt'):
            self.used.add('HighScores.txt')
            self.high_scores()
        for a in ANIMATIONS:
            self.used.add(a)
            self.animation(a)
        self.lua()
        self.levels()
        self.dry_run()
        for p in SCRIPT_PATHS:
            if p not in self.scripts_used:
                self.warn(p, 'no level, archetype or script uses it')
        for f in sorted(os.listdir(self.root)):
            if os.path.isfile(self.path(f)) and f not in self.used and f != 'README.txt':
                self.warn(f, 'not referenced by anything the game loads')

    def dry_run(self):
        """Runs every script for a while against stand-ins of the engine functions."""
        if not shutil.which('luajit'):
            self.warn('LuaScripts', 'luajit not installed; scripts not dry-run')
            return
        r = subprocess.run(['luajit', os.path.join(HERE, 'dryrun.lua')], cwd=self.root, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        for line in r.stdout.splitlines():
            if 'ERROR' in line or 'LASER LEFT ON' in line:
                self.error('dry run', line.strip())
        if r.returncode and 'ERROR' not in r.stdout:
            self.error('dry run', 'failed: ' + r.stdout.strip()[-500:])

    def high_scores(self):
        with open(self.path('HighScores.txt'), 'rb') as f:
            data = f.read()
        if data and not data[-1:].isspace():
            self.error('HighScores.txt', 'must end with white space or the last score is lost')
        toks = data.split()
        if len(toks) % 2:
            self.error('HighScores.txt', 'names and scores must come in pairs')
        for k in range(1, len(toks), 2):
            if not toks[k].lstrip(b'-').isdigit():
                self.error('HighScores.txt', 'score "%s" is not a number' % toks[k].decode('latin-1'))

    def animation(self, name):
        if not self.exists(name):
            self.error(name, 'missing')
            return
        try:
            vals = [int(v) for v in self.tokens(name)]
        except ValueError:
            self.error(name, 'not all integers')
            return
        n = vals[0]
        if len(vals) != 1 + 2 * n:
            self.error(name, 'count %d but %d numbers follow' % (n, len(vals) - 1))
        for k in range(n):
            nxt = vals[2 + 2 * k] if 2 + 2 * k < len(vals) else -1
            if nxt >= n:
                self.error(name, 'cell %d goes on to %d, beyond the list' % (k, nxt))

    def levels(self):
        for i in range(1, 6):
            tl = 'Level%dTimeline.xml' % i
            info = self.timeline_info.get(tl)
            if info is None:
                continue
            missing = {'HUD', 'Lives', 'Shield', 'RageMeter', 'WormholeMeter', 'Bombs', 'HealthWarning'} - info['kinds']
            if missing:
                self.warn(tl, 'no %s' % ', '.join(sorted(missing)))
            if not info['kinds'] & set(PLAYER_KINDS):
                self.error(tl, 'never spawns the player')
            if not any(v == 'WinScreen' for _, v in info['end']):
                self.error(tl, 'never reaches the win screen')
        for name, info in sorted(self.timeline_info.items()):
            self.summary.append('%-26s %3d kinds, last entry at %6.1f s, ends with %s' % (
                name, len(info['kinds']), info['last'],
                ', '.join('%s at %g' % (v, t) for t, v in info['end']) or 'no change of state'))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'content')
    c = Checker(os.path.abspath(root))
    c.summary = []
    c.run()
    for line in c.summary:
        print(line)
    for w in c.warnings:
        print('warning: ' + w)
    for e in c.errors:
        print('error: ' + e)
    print('%d archetypes, %d errors, %d warnings' % (len(c.archetypes), len(c.errors), len(c.warnings)))
    return 1 if c.errors else 0


if __name__ == '__main__':
    sys.exit(main())
