-- Dreadnought, pattern I: drifts side to side and alternates rings with aimed bursts.
-- Comes down to the upper field, holds for about 15 seconds, then sinks away.
local t = counter
if t < 2.6 then
  SetYVelocity(-70)
elseif t < 18 then
  SetYVelocity(0)
else
  SetYVelocity(-70)
end

if t >= 2.6 and t < 18 then
  SetXVelocity(55 * math.cos(0.6 * (t - 2.6)))
else
  SetXVelocity(0)
end
if t > 2.8 and t < 18 then
  local p = math.fmod(t, 3)
  if p < 0.05 then
    for i = 0, 11 do
      Shoot(0, 0, 30 * i, 100, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    end
    ResetShot()
  elseif p > 1.5 and p < 2.4 and math.fmod(p, 0.3) < 0.05 then
    ShootAtShip(0, -60, 0, 165, "LuaScripts/Empty.lua", "EnemyBullet.txt", 10, 0)
    ResetShot()
  end
end
if t > 28 then
  StopLaser()
  Destroy()
end

if not Death then
  function Death()
    StopLaser()
    DropPowerUp()
    Destroy()
  end
end
