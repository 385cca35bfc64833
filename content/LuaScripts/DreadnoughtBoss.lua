-- Human boss (the dreadnought battleship, level 3). It enters from above (spawn it at
-- 0, 420) with 1200 health in phase 4, so the first hit takes it to 5; ChangeState moves it
-- on every 200 points of damage and resets counter. Each phase opens with 1.6 s of warning
-- (the hull flashes and draws in sparks, nothing is fired). Every attack runs on its own
-- period and fires when that period comes round, with no shot clock shared between them, so
-- no volley is lost to another. Only one exists at a time, so its estimated position, total
-- time and last health live in globals of this script.
if bossLast == nil or (boss_counter >= 4.9 and counter < 0.05 and timer == 4) then
  bossX, bossY, bossTime, bossLast, bossHealth, bossFlash = 0, 420, 0, 0, health, 0
end
local step = counter - bossLast
if step < 0 then
  step = counter
end
bossLast = counter
bossTime = bossTime + step
local t = counter
local before = t - step
local phase = timer

-- Hover: sway across the top of the field, steering on the estimated position.
local tx = 60 * math.sin(0.32 * bossTime)
local ty = 165 + 18 * math.sin(0.7 * bossTime)
local vx = math.max(-70, math.min(70, 1.6 * (tx - bossX)))
local vy = math.max(-100, math.min(100, 1.6 * (ty - bossY)))
if bossTime < 2.5 then
  vx = 0
  vy = -100
end
SetXVelocity(vx)
SetYVelocity(vy)
bossX = bossX + vx * step
bossY = bossY + vy * step

ChangeState()

-- True on the pass in which the attack's period (starting at offset) comes round.
local function due(period, offset)
  offset = offset or 0
  return t >= offset and math.floor((t - offset) / period) ~= math.floor((before - offset) / period)
end

-- Warning flash at a phase's start, a short red flash when hit, else its own colours.
local warning = bossTime > 2.8 and t < 1.6
if health < bossHealth then
  bossFlash = 0.07
end
bossHealth = health
bossFlash = bossFlash - step
if warning then
  local k = 0.5 + 0.5 * math.cos(t * 14)
  SetColor(1, 0.45 + 0.55 * k, 0.35 + 0.65 * k, 1)
  if due(0.1) then
    EmitParticles(10, 14, 0, 0, 2.4, 0.35, 1, 0.55, 0.2, 1)
  end
elseif bossFlash > 0 then
  SetColor(1, 0.55, 0.45, 1)
else
  SetColor(1, 1, 1, 1)
end

local firing = false
local E = "LuaScripts/Empty.lua"
local B = "EnemyBullet.txt"

-- A wall of shots across the field with a three-shot gap at column gap (-4..4).
local function wall(gap, speed)
  for i = -6, 6 do
    if i < gap - 1 or i > gap + 1 then
      Shoot(i * 28, -60, -90, speed, E, B, 10, 0)
    end
  end
end
if bossTime > 2.8 and not warning then
  if phase <= 6 then
    -- aimed triples from both flanks; from phase 6 a slow ring between them
    if due(1.6, 1.6) then
      for i = -1, 1 do
        ShootAtShip(-80, -40, 0.2 * i, 150, E, B, 10, 0)
        ShootAtShip(80, -40, 0.2 * i, 150, E, B, 10, 0)
      end
    end
    if phase == 6 and due(3.2, 2.4) then
      for i = 0, 13 do
        Shoot(0, -20, 360 * i / 14, 95, E, "BigEnemyBullet.txt", 10, 0)
      end
    end
  elseif phase == 7 then
    -- a two-armed spiral, and a pair of homing missiles every four seconds
    if due(0.18, 1.6) then
      local a = t * 80
      Shoot(0, -40, a, 100, E, B, 8, 0)
      Shoot(0, -40, a + 180, 100, E, B, 8, 0)
    end
    if due(4, 2) then
      Shoot(-110, 0, -160, 120, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      Shoot(110, 0, -20, 120, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
    end
  elseif phase == 8 then
    -- walls with a wandering gap, aimed pairs between them
    if due(2.2, 1.6) then
      wall(math.fmod(math.floor(t / 2.2) * 4, 9) - 4, 95)
    end
    if due(2.2, 2.7) then
      ShootAtShip(-70, -50, 0, 165, E, B, 10, 0)
      ShootAtShip(70, -50, 0, 165, E, B, 10, 0)
    end
  elseif phase == 9 then
    -- the bow beam: a warning line, the sweep, then a wall with a gap while it cools
    local p = math.fmod(t - 1.6, 6.5)
    if p < 1.3 then
      if due(0.05) then
        for i = 0, 19 do
          EmitParticles(3, 12, 0, -130 - 24 * i, 0.3, 0.3, 1, 0.45, 0.3, 1)
        end
        EmitParticles(6, 16, 0, -130, 1.2, 0.4, 1, 0.4, 0.2, 1)
      end
    elseif p < 4.3 then
      firing = true
      ShootLaser(430, 0, -1.5708 + 0.35 * math.sin(1.1 * (p - 1.3)))
    end
    if due(6.5, 6.2) then
      wall(math.fmod(math.floor(t / 6.5) * 3, 7) - 3, 100)
    end
  else
    -- last stand: rings that halt and turn on the ship, bursting shells, aimed triples
    if due(2.6, 1.6) then
      for i = 0, 11 do
        Shoot(0, -20, 30 * i + 15, 140, "LuaScripts/StopAndGoBullet.lua", B, 9, 0)
      end
    end
    if due(3.2, 2.9) then
      ShootAtShip(-90, -60, 0, 95, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
      ShootAtShip(90, -60, 0, 95, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
    end
    if due(1.8, 2.2) then
      for i = -1, 1 do
        ShootAtShip(0, -100, 0.15 * i, 165, E, B, 10, 0)
      end
    end
  end
end
if not firing then
  StopLaser()
end

-- The hull is swapped for a burning wreck (Fade.lua with TIMER 777) that breaks up over two
-- seconds; the boss itself goes at once, so its kill is counted once.
if not Death then
  function Death()
    StopLaser()
    Shoot(0, 0, -90, 14, "LuaScripts/Fade.lua", "HumanBossWreck.txt", 1000000, 777)
    EmitParticles(6, 90, 0, 0, 0.4, 0.25, 1, 1, 1, 1)
    DropPowerUp()
    Destroy()
  end
end
