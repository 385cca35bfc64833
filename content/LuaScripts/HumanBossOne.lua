-- The dreadnought battleship, second encounter (level 5): the same hull as DreadnoughtBoss
-- with harder patterns. It enters from above (spawn it at 0, 420) with 1200 health in phase
-- 4, so the first hit takes it to 5; ChangeState moves it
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
local tx = 65 * math.sin(0.4 * bossTime)
local ty = 160 + 25 * math.sin(0.9 * bossTime)
local vx = math.max(-85, math.min(85, 1.8 * (tx - bossX)))
local vy = math.max(-100, math.min(100, 1.8 * (ty - bossY)))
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
local M = "LuaScripts/HomingMissile.lua"
if bossTime > 2.8 and not warning then
  if phase <= 6 then
    -- walls with a wandering gap; from phase 6 aimed pairs between them
    if due(1.7, 1.6) then
      local gap = math.fmod(math.floor(t / 1.7) * 4, 9) - 4
      for i = -6, 6 do
        if i < gap - 1 or i > gap + 1 then
          Shoot(i * 28, -60, -90, 105, E, B, 10, 0)
        end
      end
    end
    if phase == 6 and due(1.7, 2.45) then
      ShootAtShip(-70, -50, 0, 175, E, B, 10, 0)
      ShootAtShip(70, -50, 0, 175, E, B, 10, 0)
    end
  elseif phase == 7 then
    -- boomerang rings, and homing missiles
    if due(2.4, 1.6) then
      for i = 0, 9 do
        Shoot(0, 0, 36 * i, 150, "LuaScripts/BendBack.lua", B, 10, 0)
      end
    end
    if due(3.6, 2.8) then
      Shoot(-110, 0, -160, 125, M, "Missile.txt", 12, 0)
      Shoot(110, 0, -20, 125, M, "Missile.txt", 12, 0)
    end
  elseif phase == 8 then
    -- counter-turning spirals from both flanks, bursting shells through them
    if due(0.24, 1.6) then
      local a = t * 75
      Shoot(-60, -40, a, 95, E, B, 8, 0)
      Shoot(60, -40, 180 - a, 95, E, B, 8, 0)
    end
    if due(3, 2.5) then
      ShootAtShip(0, -90, 0, 100, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
    end
  elseif phase == 9 then
    -- beam sweeps after a warning line, stop-and-go rings while it recharges
    local p = math.fmod(t - 1.6, 6.5)
    if p < 1.2 then
      if due(0.05) then
        for i = 0, 19 do
          EmitParticles(3, 12, 0, -130 - 24 * i, 0.3, 0.3, 1, 0.45, 0.3, 1)
        end
        EmitParticles(6, 16, 0, -130, 1.2, 0.4, 1, 0.4, 0.2, 1)
      end
    elseif p < 4.7 then
      firing = true
      ShootLaser(430, 0, -1.5708 + 0.38 * math.sin(1.6 * (p - 1.2)))
    end
    if due(6.5, 6.6) then
      for i = 0, 9 do
        Shoot(0, -20, 36 * i + 18, 140, "LuaScripts/StopAndGoBullet.lua", B, 9, 0)
      end
    end
  else
    -- last stand: bursting shells, aimed fans, missiles and a spiral at once
    if due(2.8, 1.6) then
      ShootAtShip(0, -90, 0, 100, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
    end
    if due(2.8, 3) then
      for i = -2, 2 do
        ShootAtShip(0, -100, 0.14 * i, 160, E, B, 10, 0)
      end
    end
    if due(4.2, 2.3) then
      Shoot(-110, 0, -160, 125, M, "Missile.txt", 12, 0)
      Shoot(110, 0, -20, 125, M, "Missile.txt", 12, 0)
    end
    if due(0.3, 1.6) then
      local a = t * 75
      Shoot(-60, -40, a, 95, E, B, 8, 0)
      Shoot(60, -40, 180 - a, 95, E, B, 8, 0)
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
