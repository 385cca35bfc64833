-- The dreadnought battleship, second encounter: the same hull as DreadnoughtBoss with a
-- harder set of patterns (phases 6 and 7 share the opening one, as the first hit moves it
-- on). Spawn it at (0, 420). Position and total time are kept in globals of this script
-- (only one such boss exists at a time).
if bossLast == nil or (boss_counter >= 4.9 and counter < 0.05 and timer == 6) then
  bossX = 0
  bossY = 420
  bossTime = 0
  bossLast = 0
end
local step = counter - bossLast
if step < 0 then
  step = counter
end
bossLast = counter
bossTime = bossTime + step
local t = counter
local phase = timer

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

local firing = false
local E = "LuaScripts/Empty.lua"
if bossTime > 2.8 then
  if phase <= 7 then
    -- walls with a wandering gap, aimed shots between them
    if math.fmod(t, 1.7) < 0.05 then
      local gap = math.fmod(math.floor(t / 1.7) * 4, 9) - 4
      for i = -6, 6 do
        if i < gap - 1 or i > gap + 1 then
          Shoot(i * 28, -60, -90, 100, E, "EnemyBullet.txt", 10, 0)
        end
      end
      ResetShot()
    elseif math.fmod(t + 0.85, 1.7) < 0.05 then
      ShootAtShip(-70, -50, 0, 170, E, "EnemyBullet.txt", 10, 0)
      ShootAtShip(70, -50, 0, 170, E, "EnemyBullet.txt", 10, 0)
      ResetShot()
    end
  elseif phase == 8 then
    -- boomerang rings, and homing missiles
    if math.fmod(t, 2.4) < 0.05 then
      for i = 0, 9 do
        Shoot(0, 0, 36 * i, 150, "LuaScripts/BendBack.lua", "EnemyBullet.txt", 10, 0)
      end
      ResetShot()
    elseif math.fmod(t + 1.2, 3.6) < 0.05 then
      Shoot(-110, 0, -160, 125, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      Shoot(110, 0, -20, 125, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      ResetShot()
    end
  elseif phase == 9 then
    -- beam sweeps with stop-and-go rings while it recharges
    local p = math.fmod(t, 6.5)
    if p < 1.2 then
      if math.fmod(p, 0.1) < 0.02 then
        EmitParticles(8, 16, 0, -130, 1.2, 0.4, 1, 0.4, 0.2, 1)
      end
    elseif p < 4.7 then
      firing = true
      ShootLaser(430, 0, -1.5708 + 0.38 * math.sin(1.6 * (p - 1.2)))
    elseif p > 5 and p < 5.05 then
      for i = 0, 9 do
        Shoot(0, -20, 36 * i + 18, 140, "LuaScripts/StopAndGoBullet.lua", "EnemyBullet.txt", 9, 0)
      end
      ResetShot()
    end
  else
    -- last stand: counter-turning spirals, bursting shells and missiles
    if math.fmod(t, 2.8) < 0.05 then
      ShootAtShip(0, -90, 0, 100, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
      ResetShot()
    elseif math.fmod(t + 1.4, 2.8) < 0.05 then
      for i = -2, 2 do
        ShootAtShip(0, -100, 0.14 * i, 160, E, "EnemyBullet.txt", 10, 0)
      end
      ResetShot()
    elseif math.fmod(t + 0.7, 4.2) < 0.05 then
      Shoot(-110, 0, -160, 125, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      Shoot(110, 0, -20, 125, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      ResetShot()
    elseif math.fmod(t, 0.28) < 0.05 then
      local a = t * 75
      Shoot(-60, -40, a, 95, E, "EnemyBullet.txt", 8, 0)
      Shoot(60, -40, 180 - a, 95, E, "EnemyBullet.txt", 8, 0)
      ResetShot()
    end
  end
end
if not firing then
  StopLaser()
end

function Death()
  StopLaser()
  EmitParticles(120, 24, 0, 0, 5, 1.5, 1, 0.6, 0.2, 1)
  DropPowerUp()
  Destroy()
end
