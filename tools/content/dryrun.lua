-- Dry run of the Duskfold scripts without the game: each script runs frame by frame
-- against stand-ins of the engine functions that keep one object's position, velocity,
-- heading and clocks the way the engine does (dt 0.016, positions advanced after the
-- script). Catches run-time errors (which the game reports and skips) and prints where each object
-- went, how long it lived and how much it fired.
--
-- Usage (from the content folder): luajit ../tools/content/dryrun.lua [SCRIPT ...]
-- With no names it runs every script in LuaScripts with the spawn it gets in the levels.

local dt = 0.016
local ship = { x = 0, y = -200 }

local cases = {
  -- script, start x, y, start heading in degrees, health, timer, boss
  { "Fighter", 0, 340 }, { "CircleA", -90, 340 }, { "CircleB", 90, 340 }, { "ChangeCircle", -40, 340 },
  { "CrossCircle", -130, 340 }, { "CrossLeft", 130, 340 }, { "CrossRight", -130, 340 },
  { "DroneA", -140, 340 }, { "DroneB", 140, 340 }, { "Corvette", 0, 340 }, { "Frigate", 0, 340 },
  { "FrigateTurn", 0, 340 }, { "LandMiner", -50, 340 }, { "Destroyer", 0, 340 }, { "BattleCruiser", 0, 340 },
  { "DreadnoughtA", 0, 340 }, { "DreadnoughtB", 0, 340 }, { "DreadnoughtC", 0, 340 }, { "DreadnoughtD", 0, 340 },
  { "DreadnoughtE", 0, 340 }, { "DreadnoughtF", 0, 340 }, { "DreadnoughtG", 0, 340 }, { "DreadnoughtH", 0, 340 },
  { "DreadnoughtI", 0, 340 }, { "Asteroid", 0, 340 }, { "Meteor", 0, 340, -100 }, { "Scarab", 0, 340 },
  { "Stalker", 0, 340 }, { "HeadCrab", -40, 200, -120 }, { "Goliath", 0, 340 }, { "ScorpionCW", 70, 340 },
  { "ScorpionCCW", -70, 340 }, { "BiologicalCannon", 0, 340 }, { "WormHole", 0, 340 }, { "Drift", 0, 300 },
  { "TempWormHole", 0, -100 }, { "PermaWormHole", 0, -100 },
  { "Empty", 0, 0, -90 }, { "SineBullet", 0, -180, 90 }, { "NegSineBullet", 0, -180, 90 },
  { "StopAndGoBullet", 0, 150, -60 }, { "HomingMissile", -46, 130, -135 }, { "BendBack", 0, 190, 60 },
  { "Split", 0, 150, -90, 14, 8 }, { "BulletGrow", 0, 150, -90 }, { "BulletShrink", 0, 150, -90 },
  { "Fade", 0, 150, -120 }, { "DestroyerBullet", 0, 150, -90 }, { "FrozenOrb", 0, 100, -90 },
  { "DreadnoughtBoss", 0, 420, 0, 800, 6, true }, { "HumanBossOne", 0, 420, 0, 800, 6, true },
  { "AlienBoss", 0, 420, 0, 1000, 5, true },
}
local speed0 = { Empty = 130, SineBullet = 600, NegSineBullet = 600, StopAndGoBullet = 130, HomingMissile = 110,
  BendBack = 150, Split = 95, BulletGrow = 105, BulletShrink = 150, Fade = 60, DestroyerBullet = 60, FrozenOrb = 55,
  HeadCrab = 80 }

local function run(case)
  local name, x0, y0, deg, hp, tmr, boss = case[1], case[2], case[3], case[4] or 0, case[5] or 5, case[6] or 1, case[7]
  local o = { x = x0, y = y0, rot = 0, angle = deg * 0.017453292, vx = 0, vy = 0, w = 20, h = 20,
              health = hp, timer = tmr, bc = boss and 5 or -1, counter = 0, shot = 0, dead = false,
              shots = 0, lasers = 0, minx = x0, maxx = x0, miny = y0, maxy = y0, phases = {}, laserOn = false }
  local s = speed0[name]
  if s then
    o.vx, o.vy = s * math.cos(o.angle), s * math.sin(o.angle)
  end
  local env = { math = math, string = string, table = table, pairs = pairs, ipairs = ipairs, tostring = tostring }
  local function inZone(bossY)
    return o.x > -180 and o.x < 180 and ((o.y > -300 and o.y < 300) or bossY)
  end
  env.SetXVelocity = function(v) o.vx = v end
  env.SetYVelocity = function(v) o.vy = v end
  env.SetVelocity = function(v) o.vx, o.vy = v * math.cos(o.angle), v * math.sin(o.angle) end
  env.SetXAcceleration = function(a) o.vx = o.vx + a end
  env.SetYAcceleration = function(a) o.vy = o.vy + a end
  env.SetAcceleration = function(a) o.vx, o.vy = o.vx + a * math.cos(o.angle), o.vy + a * math.sin(o.angle) end
  env.Accelerate = function(k) o.vx, o.vy = o.vx + k * o.vx / 0.016 * dt, o.vy + k * o.vy / 0.016 * dt end
  env.MoveDown = function() o.y = o.y - 62.499996 * dt end
  env.SetAngle = function(d) o.angle = d * 0.017453292; o.rot = o.angle end
  env.ChangeAngle = function(d) o.angle = o.angle + d * 0.017453292; o.rot = o.angle end
  env.Rotate = function(w) o.rot = o.rot + w * dt end
  env.RotateTurret = function() end
  env.SineWave = function(a, f)
    local phi = o.angle + 90 * 0.017453292
    o.x = o.x + a * math.cos(f * o.counter) * math.cos(phi)
    o.y = o.y + a * math.cos(f * o.counter) * math.sin(phi)
  end
  env.Circle = function(a, T)
    o.rot = o.rot + 6.283 / (T / dt)
    local k = (a / 3.1415) / T
    o.x, o.y = o.x + k * dt * math.cos(o.rot), o.y + k * dt * math.sin(o.rot)
  end
  env.ChangeVelocity = function(a, b)
    o.vx = o.vx + a * math.cos(o.rot) - b * math.sin(o.rot)
    o.vy = o.vy + a * math.sin(o.rot) + b * math.cos(o.rot)
  end
  local function turn(b, r)
    local d = b - o.angle
    while d >= 2 * math.pi do d = d - 2 * math.pi end
    while d < 0 do d = d + 2 * math.pi end
    if d > math.pi + r then o.angle = o.angle - r elseif d < math.pi - r then o.angle = o.angle + r end
    if o.angle > 2 * math.pi then o.angle = o.angle - 2 * math.pi elseif o.angle < 0 then o.angle = o.angle + 2 * math.pi end
    o.rot = o.angle
  end
  env.AccelerateToShip = function(r) turn(math.atan2(ship.y - o.y, ship.x - o.x), r) end
  env.AccelerateToPoint = function(r) turn(math.atan2(ship.y - o.y, ship.x - o.x), 2 * r) end
  env.Scale = function(f)
    o.w, o.h = o.w * f, o.h * f
    if o.w < 1 or o.h > 100 then o.dead = o.dead or o.counter end
  end
  local function shoot(nargs, ...)
    local args = { ... }
    assert(#args == 8, "a shot needs 8 arguments, got " .. #args)
    assert(type(args[5]) == "string" and type(args[6]) == "string", "script and archetype must be strings")
    if o.shot > 0.1 and inZone(boss) then o.shots = o.shots + 1 end
  end
  env.Shoot = function(...) shoot(8, ...) end
  env.ShootAtShip = function(...) shoot(8, ...) end
  env.ResetShot = function() o.shot = 0 end
  env.ShootLaser = function(a, b, c)
    assert(c ~= nil, "ShootLaser needs three arguments")
    if not o.laserOn then o.lasers = o.lasers + 1 end
    o.laserOn = true
  end
  env.StopLaser = function() o.laserOn = false end
  env.EmitParticles = function(...) assert(select("#", ...) == 10, "EmitParticles takes 10 arguments") end
  env.WormHoleParticles = function(...) assert(select("#", ...) == 12, "WormHoleParticles takes 12 arguments") end
  env.SpawnHole = function() end
  env.LaunchMeteor = function() end
  env.DropPowerUp = function() end
  env.Latch = function() return nil end
  env.ChangeColor = function(...) assert(select("#", ...) == 4) end
  env.SetColor = function(...) assert(select("#", ...) == 4) end
  env.ChangeSprite = function(t, w, h) assert(type(t) == "string" and h ~= nil) o.w, o.h = w, h end
  env.Destroy = function() o.dead = o.dead or o.counter end
  local rows = { { 1800, 1, 2 }, { 1600, 2, 3 }, { 1400, 3, 4 }, { 1200, 4, 5 }, { 1000, 5, 6 }, { 800, 6, 7 },
                 { 600, 7, 8 }, { 400, 8, 9 }, { 200, 9, 10 }, { 0, 10, 1000 } }
  env.ChangeState = function()
    for _, r in ipairs(rows) do
      if o.health < r[1] and o.timer <= r[2] then
        o.bc, o.timer, o.counter = 0, r[3], 0
        o.phases[#o.phases + 1] = r[3]
        return
      end
    end
  end
  local chunk = assert(loadfile("LuaScripts/" .. name .. ".lua"))
  setfenv(chunk, env)
  local frames = math.floor((boss and 90 or 40) / dt)
  local laserLeftOn = false
  for f = 1, frames do
    o.counter = o.counter + dt
    o.shot = o.shot + dt
    env.counter, env.health, env.timer, env.boss_counter = o.counter, o.health, o.timer, o.bc
    if o.health > 0 then
      chunk()
    else
      assert(type(env.Death) == "function", "no Death function")
      env.Death()
      break
    end
    if o.dead then break end
    o.x, o.y = o.x + o.vx * dt, o.y + o.vy * dt
    o.bc = o.bc + (boss and dt or -dt)
    if boss then o.health = o.health - 12 * dt end
    o.minx, o.maxx = math.min(o.minx, o.x), math.max(o.maxx, o.x)
    o.miny, o.maxy = math.min(o.miny, o.y), math.max(o.maxy, o.y)
    if math.abs(o.x) > 800 or math.abs(o.y) > 900 then o.dead = "left the play area at " .. string.format("%.1f", o.counter) break end
  end
  if not o.dead and not boss and name ~= "PermaWormHole" then
    o.dead = "still alive after 40 s"
  end
  if o.laserOn and o.dead then laserLeftOn = true end
  return string.format("%-17s x %6.0f..%-5.0f y %6.0f..%-5.0f shots %4d lasers %d  end: %s%s%s", name, o.minx, o.maxx,
    o.miny, o.maxy, o.shots, o.lasers, type(o.dead) == "number" and string.format("Destroy at %.1f s", o.dead) or tostring(o.dead),
    #o.phases > 0 and ("  phases " .. table.concat(o.phases, ",")) or "", laserLeftOn and "  LASER LEFT ON" or "")
end

local wanted = {}
for _, a in ipairs(arg) do wanted[a] = true end
local failed = 0
for _, c in ipairs(cases) do
  if next(wanted) == nil or wanted[c[1]] then
    local ok, msg = pcall(run, c)
    if not ok then failed = failed + 1 msg = c[1] .. ": ERROR " .. tostring(msg) end
    print(msg)
  end
end
os.exit(failed == 0 and 0 or 1)
