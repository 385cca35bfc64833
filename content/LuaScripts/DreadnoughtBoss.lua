-- Human boss (the dreadnought battleship). It enters from above (spawn it at 0, 420) and
-- changes pattern every 200 points of damage; ChangeState moves it on and resets counter.
-- It spawns in phase 6 with 800 health, so the first hit takes it to 7 and both share the
-- opening pattern. Only one boss of this kind exists at a time, so its estimated position
-- and total time live in globals of this script.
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

local firing = false
local E = "LuaScripts/Empty.lua"
if bossTime > 2.8 then
  if phase <= 7 then
    -- aimed triples from both flanks, and a ring every three seconds
    if math.fmod(t, 1.4) < 0.05 then
      for i = -1, 1 do
        ShootAtShip(-80, -40, 0.2 * i, 150, E, "EnemyBullet.txt", 10, 0)
        ShootAtShip(80, -40, 0.2 * i, 150, E, "EnemyBullet.txt", 10, 0)
      end
      ResetShot()
    elseif math.fmod(t + 0.7, 3) < 0.05 then
      for i = 0, 13 do
        Shoot(0, -20, 360 * i / 14, 95, E, "BigEnemyBullet.txt", 10, 0)
      end
      ResetShot()
    end
  elseif phase == 8 then
    -- a two-armed spiral, and a pair of homing missiles every four seconds
    if math.fmod(t, 4) < 0.05 and t > 1 then
      Shoot(-110, 0, -160, 120, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      Shoot(110, 0, -20, 120, "LuaScripts/HomingMissile.lua", "Missile.txt", 12, 0)
      ResetShot()
    elseif math.fmod(t, 0.15) < 0.05 then
      local a = t * 80
      Shoot(0, -40, a, 100, E, "EnemyBullet.txt", 8, 0)
      Shoot(0, -40, a + 180, 100, E, "EnemyBullet.txt", 8, 0)
      ResetShot()
    end
  elseif phase == 9 then
    -- the bow beam: glow, sweep, then a wall of shots with a gap while it cools
    local p = math.fmod(t, 6)
    if p < 1.2 then
      if math.fmod(p, 0.1) < 0.02 then
        EmitParticles(8, 16, 0, -130, 1.2, 0.4, 1, 0.4, 0.2, 1)
      end
    elseif p < 4.2 then
      firing = true
      ShootLaser(430, 0, -1.5708 + 0.35 * math.sin(1.1 * (p - 1.2)))
    elseif p > 4.6 and p < 4.65 then
      local gap = math.fmod(math.floor(t / 6) * 3, 7) - 3
      for i = -6, 6 do
        if i < gap - 1 or i > gap + 1 then
          Shoot(i * 28, -60, -90, 100, E, "EnemyBullet.txt", 10, 0)
        end
      end
      ResetShot()
    end
  else
    -- last stand: rings that halt and turn on the ship, bursting shells, aimed triples
    if math.fmod(t, 2.5) < 0.05 then
      for i = 0, 11 do
        Shoot(0, -20, 30 * i + 15, 140, "LuaScripts/StopAndGoBullet.lua", "EnemyBullet.txt", 9, 0)
      end
      ResetShot()
    elseif math.fmod(t + 1.25, 3.2) < 0.05 then
      ShootAtShip(-90, -60, 0, 95, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
      ShootAtShip(90, -60, 0, 95, "LuaScripts/Split.lua", "BigEnemyBullet.txt", 14, 8)
      ResetShot()
    elseif math.fmod(t + 0.6, 1.8) < 0.05 then
      for i = -1, 1 do
        ShootAtShip(0, -100, 0.15 * i, 165, E, "EnemyBullet.txt", 10, 0)
      end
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
